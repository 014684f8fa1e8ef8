// The stored answer to the advertising-consent question: the consent panel writes it, the
// ad wrapper reads it for every request. It lives here, with the ads, because the ads sit
// below the shell: both reach this file, and the shell's catalogue of stored keys
// (shell/stored_keys.h) includes it so that every key is still listed in one place.
#pragma once

namespace ft::keys {

inline constexpr const char* kConsentSet = "ConsentSet";  // 1 accepted, 0 declined; absent until asked

}  // namespace ft::keys
