#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace Zundrel::Engine {
class PreferenceStore;
class World;
}  // namespace Zundrel::Engine

namespace Zundrel::Utils {

// What a developer tool run from the runner's command line (--dev-tool NAME) works on: the scenes the
// runner loaded, the device's preference store, and where to print.
struct DevToolContext {
    Engine::World& world;
    Engine::PreferenceStore* preferences = nullptr;  // null when the runner has none
    std::ostream& out;
};

// One tool: a name for the command line, a line of help, and what it runs (0 on success). The scene tools
// run the command of every tool component of their kind in the loaded scenes (inactive ones included) and
// print what they found.
struct DevToolCommand {
    std::string_view name;
    std::string_view help;
    int (*run)(DevToolContext& context);
};

std::span<const DevToolCommand> DevToolCommands();
// Null for an unknown name.
const DevToolCommand* FindDevToolCommand(std::string_view name);
// Runs the named tool; an unknown name prints the list and returns 2.
int RunDevTool(std::string_view name, DevToolContext& context);

}  // namespace Zundrel::Utils
