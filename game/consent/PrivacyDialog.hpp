#pragma once
#include "engine/Services/ConsentDialog.hpp"

// The privacy dialog as the game builds it: a title and its elements in order (texts, toggles and
// buttons), handed to the consent-dialog service as it is.
using PrivacyDialog = Engine::IConsentDialog::Dialog;
