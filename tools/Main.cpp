/*
 * Runs the subcommand named by the first argument and returns its exit status; a missing or
 * unknown name prints the usage and returns 2.
 */
#include "tools/Command.hpp"

#include <cstdio>
#include <string>

namespace Tools {
std::vector<Command>& Commands() {
    // Created on the first call, so commands can register during static initialisation whatever
    // the order of source files.
    static std::vector<Command> commands;
    return commands;
}
} // namespace Tools

namespace {
void Usage() {
    std::fprintf(stderr, "usage: thornvale <command> [arguments]\n\ncommands:\n");
    for (const auto& c : Tools::Commands())
        std::fprintf(stderr, "  %-10s %s\n", c.name.c_str(), c.summary.c_str());
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        Usage();
        return 2;
    }
    std::string name = argv[1];
    for (const auto& c : Tools::Commands()) {
        if (c.name == name) return c.run(std::vector<std::string>(argv + 2, argv + argc));
    }
    std::fprintf(stderr, "thornvale: unknown command '%s'\n", name.c_str());
    Usage();
    return 2;
}
