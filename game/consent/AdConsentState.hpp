#pragma once

// The ads package's own three-valued consent status, stored as its integer value.
enum class AdConsentState : int {
    Unknown = 0,
    Granted = 1,
    Revoked = 2,
};
