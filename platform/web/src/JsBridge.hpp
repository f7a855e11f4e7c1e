#pragma once
// The calls this module makes into the page (HostLibrary.js, which forwards them to the services
// the shell hands over). Text and bytes go out as (pointer, length); answers come back as a block
// the page allocated with malloc: a u32 length followed by the bytes, or null for "none".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

extern "C" {
void tvjs_log(int level, const char* text, std::uint32_t length);

std::uint8_t* tvjs_prefs_get(const char* key, std::uint32_t keyLength);
int tvjs_prefs_set(const char* key, std::uint32_t keyLength, const char* value, std::uint32_t valueLength);
int tvjs_prefs_delete(const char* key, std::uint32_t keyLength);
int tvjs_prefs_persist();

std::uint8_t* tvjs_crypto_encrypt(const char* key, const char* iv, const char* plain, std::uint32_t length);
std::uint8_t* tvjs_crypto_decrypt(const char* key, const char* iv, const char* cipher, std::uint32_t length);
std::uint8_t* tvjs_crypto_random(std::uint32_t count);
std::uint8_t* tvjs_base64_encode(const char* bytes, std::uint32_t length);
std::uint8_t* tvjs_base64_decode(const char* text, std::uint32_t length);

double tvjs_now_ms();
int tvjs_is_development();

std::uint8_t* tvjs_remote_get(const char* key, std::uint32_t keyLength);
void tvjs_remote_refresh();

void tvjs_analytics_fetch(int request);

void tvjs_adverts_initialize();
void tvjs_adverts_load();
int tvjs_adverts_ready();
void tvjs_adverts_show(int request);
void tvjs_adverts_consent(int granted);

std::uint8_t* tvjs_purchases_initialize(const char* catalogueJson, std::uint32_t length);
void tvjs_purchases_buy(const char* storeKey, std::uint32_t length);
void tvjs_purchases_restore();
void tvjs_purchases_confirm(const char* transactionId, std::uint32_t length);

void tvjs_consent_show(int request, const char* dialogJson, std::uint32_t length);

void tvjs_audio_play(const char* track, std::uint32_t length);
void tvjs_audio_mute(int muted);
void tvjs_audio_effect(const char* name, std::uint32_t length);

int tvjs_mobile_initialize();
void tvjs_social_init();
void tvjs_social_activate();
}

namespace Web::Js {

// Takes ownership of a block returned by the page: its bytes, or nullopt for a null block.
std::optional<std::string> TakeBlock(std::uint8_t* block);

inline std::uint32_t Length(std::string_view s) {
    return static_cast<std::uint32_t>(s.size());
}

} // namespace Web::Js
