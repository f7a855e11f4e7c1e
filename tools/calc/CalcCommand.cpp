/*
 * Connects the calculator to standard input and output as the command "calc"; it takes no
 * arguments, and giving one prints the usage and returns 2, distinct from the 1 for failed
 * requests.
 */
#include "tools/Command.hpp"
#include "tools/calc/Calc.hpp"

#include <cstdio>
#include <iostream>

namespace {

int RunCalc(const std::vector<std::string>& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "usage: thornvale calc < requests\n"
                             "  one request per line, numbers as groups lowest first ([567,234,1]):\n"
                             "  add|sub|mul|div A B   pct A N   gt|lt|ge|le|eq A B   getint A   text A\n"
                             "  float V P   from N   amount V   solve EXPR X\n");
        return 2;
    }
    // Has to come before the first use of the streams.
    std::ios::sync_with_stdio(false);
    return Tools::Calc::Run(std::cin, std::cout);
}

Tools::RegisterCommand reg{{"calc", "answers number requests from standard input, one per line", RunCalc}};

} // namespace
