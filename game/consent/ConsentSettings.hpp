#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the privacy dialog tells the player is a setting of the build: which advertising and
// analytics services it uses, with their policy pages, and the game's own privacy policy. Pass them
// to CMake (see game/consent/CMakeLists.txt), which hands them to ConsentSettings.cpp. Without
// them a build has the development advert provider (adverts simulated in the page, nothing
// collected) and no analytics.

// A service as the dialog names it, with its policy page (an absolute http(s) address, or it is
// shown as plain text).
struct PolicyLink {
    std::string name;
    std::string url;
    friend bool operator==(const PolicyLink&, const PolicyLink&) = default;
};

struct ConsentServices {
    std::string privacyPolicyUrl;
    // Empty: the adverts are the development provider's, simulated, and collect nothing.
    std::vector<PolicyLink> advertising;
    std::optional<PolicyLink> analytics;

    // This build's settings.
    static ConsentServices OfThisBuild();
    // Reads the settings' form: services separated by "|", each "Name=address". Entries without a
    // name or an address are left out.
    static std::vector<PolicyLink> ParseList(std::string_view text);
};
