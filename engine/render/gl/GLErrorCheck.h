#pragma once

#include <functional>
#include <string>

namespace engine {

// Looks for GL errors while switched on (tests, developer and debug runs):
// as they happen through the debug-output extension, whose messages name
// the call, and where that is missing by glGetError at the end of each pass.
// Every report names the pass it came in and goes to the log as an error
// and to the handler given. Off, the checks cost nothing: on a phone each
// glGetError can stall the driver.
class GLErrorCheck {
public:
    using Handler = std::function<void(const std::string& message)>;
    enum class Method {
        Best,         // the debug output where the context has it, else glGetError
        GetErrorOnly  // as where the debug output is missing
    };

    // With the context current and its functions loaded.
    static void Start(bool gles, Handler handler, Method method = Method::Best);
    static void Stop();
    static bool running();

    // The GL work of one pass: reports what it left in glGetError on leaving.
    class Pass {
    public:
        explicit Pass(const char* name);
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        const char* outer_;
    };

private:
    friend class Pass;
    static void CheckEndOfPass();
};

}  // namespace engine
