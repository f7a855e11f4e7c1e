#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Tools {

// A subcommand of thornvale-tool. run gets the arguments after the command's name and returns the
// process exit status.
struct Command {
    std::string name;
    std::string summary;
    std::function<int(const std::vector<std::string>& args)> run;
};

std::vector<Command>& Commands();

// Defined at namespace scope in a tool's source file: registers the command before main runs.
struct RegisterCommand {
    explicit RegisterCommand(Command command) { Commands().push_back(std::move(command)); }
};

} // namespace Tools
