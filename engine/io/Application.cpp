/*
 * Works out the save folder from an override or the environment on every call, and passes quit
 * requests to the running engine.
 */
#include "engine/io/Application.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Being a local static, the path is constructed on first use, whatever the order of static
// initialization.
std::string& PersistentDataOverride() {
    static std::string path;
    return path;
}

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    return value ? value : "";
}

}  // namespace

std::string Application::PersistentDataPath() {
    if (!PersistentDataOverride().empty()) return PersistentDataOverride();
    const std::string dataHome = EnvironmentValue("XDG_DATA_HOME");
    if (!dataHome.empty()) return dataHome + "/poolhall";
    return EnvironmentValue("HOME") + "/.local/share/poolhall";
}

void Application::SetPersistentDataPath(const std::string& path) { PersistentDataOverride() = path; }

void Application::Quit() {
    if (!Engine::Exists()) {
        Debug::LogWarning("Application::Quit: no engine is running");
        return;
    }
    Engine::Current().RequestQuit();
}

}  // namespace engine
