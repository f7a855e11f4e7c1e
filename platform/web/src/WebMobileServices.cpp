/*
 * Asks the page to initialise the kit and keeps the answer.
 */
#include "platform/web/src/WebMobileServices.hpp"

#include "platform/web/src/JsBridge.hpp"

namespace Web {

void WebMobileServices::Initialize() {
    _initialized = tvjs_mobile_initialize() != 0;
}

} // namespace Web
