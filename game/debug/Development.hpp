#pragma once

// The development switch: on in development builds, which the host reports (a web build made with
// VITE_DEVELOPMENT_BUILD, a test's device). Release builds have no debug window, no granting and no
// development keys.
class Development {
public:
    static bool Active();
};
