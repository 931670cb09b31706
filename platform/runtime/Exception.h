#pragma once
#pragma GCC visibility push(default)
#include <exception>
#include <string>

#include "runtime/Api.h"
#include "runtime/String.h"

// Result codes with their standard Windows values.
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_BOUNDS = static_cast<HRESULT>(0x8000000B);
inline constexpr HRESULT E_CHANGED_STATE = static_cast<HRESULT>(0x8000000C);
inline constexpr HRESULT RO_E_CLOSED = static_cast<HRESULT>(0x80000013);
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr HRESULT RPC_E_DISCONNECTED = static_cast<HRESULT>(0x80010108);
inline constexpr HRESULT RPC_E_WRONG_THREAD = static_cast<HRESULT>(0x8001010E);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);
inline constexpr HRESULT E_ACCESSDENIED = static_cast<HRESULT>(0x80070005);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
inline constexpr HRESULT JSCRIPT_E_CANTEXECUTE = static_cast<HRESULT>(0x89020001);
inline constexpr HRESULT HRESULT_FILE_NOT_FOUND = static_cast<HRESULT>(0x80070002); // HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)
inline constexpr HRESULT HRESULT_NOT_FOUND = static_cast<HRESULT>(0x80070490);      // HRESULT_FROM_WIN32(ERROR_NOT_FOUND)
inline constexpr HRESULT HRESULT_INVALID_STATE = static_cast<HRESULT>(0x8007139F);  // HRESULT_FROM_WIN32(ERROR_INVALID_STATE)

namespace Platform {

// Root of the typed exceptions that failed result codes become. Thrown across library
// boundaries, so its type information lives in libcvnplatform only.
class CVN_API Exception : public std::exception {
public:
    explicit Exception(HRESULT hr);
    Exception(HRESULT hr, String message);
    ~Exception() override;

    HRESULT HResult() const noexcept { return hr_; }
    String Message() const { return message_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    HRESULT hr_;
    String message_;
    std::string what_;
};

#define CVN_DECLARE_EXCEPTION(Name, Code)                                                                              \
    class CVN_API Name : public Exception {                                                                            \
    public:                                                                                                            \
        Name();                                                                                                        \
        explicit Name(String message);                                                                                 \
        ~Name() override;                                                                                              \
    };

CVN_DECLARE_EXCEPTION(OutOfBoundsException, E_BOUNDS)
CVN_DECLARE_EXCEPTION(ChangedStateException, E_CHANGED_STATE)
CVN_DECLARE_EXCEPTION(ObjectDisposedException, RO_E_CLOSED)
CVN_DECLARE_EXCEPTION(NotImplementedException, E_NOTIMPL)
CVN_DECLARE_EXCEPTION(InvalidCastException, E_NOINTERFACE)
CVN_DECLARE_EXCEPTION(NullReferenceException, E_POINTER)
CVN_DECLARE_EXCEPTION(OperationCanceledException, E_ABORT)
CVN_DECLARE_EXCEPTION(FailureException, E_FAIL)
CVN_DECLARE_EXCEPTION(DisconnectedException, RPC_E_DISCONNECTED)
CVN_DECLARE_EXCEPTION(WrongThreadException, RPC_E_WRONG_THREAD)
CVN_DECLARE_EXCEPTION(ClassNotRegisteredException, REGDB_E_CLASSNOTREG)
CVN_DECLARE_EXCEPTION(AccessDeniedException, E_ACCESSDENIED)
CVN_DECLARE_EXCEPTION(OutOfMemoryException, E_OUTOFMEMORY)
CVN_DECLARE_EXCEPTION(InvalidArgumentException, E_INVALIDARG)
#undef CVN_DECLARE_EXCEPTION

// What a handler bound weakly raises once its target is gone: the disconnected error, which an
// event source takes as "drop me" without a word. A live handler that raises the disconnected
// error itself (a call it made failed so) is dropped as well, but reported.
class CVN_API TargetGoneException final : public DisconnectedException {
public:
    TargetGoneException();
    ~TargetGoneException() override;
};

// Any other failed code.
class CVN_API COMException : public Exception {
public:
    explicit COMException(HRESULT hr);
    COMException(HRESULT hr, String message);
    ~COMException() override;
};

// Throws the typed exception of a failed code; does nothing for a success code.
CVN_API void ThrowIfFailed(HRESULT hr);
[[noreturn]] CVN_API void ThrowHResult(HRESULT hr, String message = {});

// The code of the exception being handled (call inside a catch block). Never throws.
CVN_API HRESULT HResultFromCurrentException() noexcept;
CVN_API HRESULT HResultFromException(const std::exception_ptr& e) noexcept;

// Runs f and turns whatever it throws into a result code, as every boundary the host calls does.
template <class F> HRESULT InvokeAtBoundary(F&& f) noexcept {
    try {
        f();
        return S_OK;
    } catch (...) {
        return HResultFromCurrentException();
    }
}

// True for the codes an event source treats as "this handler is gone".
inline bool IsDisconnectedCode(HRESULT hr) noexcept { return hr == RPC_E_DISCONNECTED || hr == JSCRIPT_E_CANTEXECUTE; }

// Called by an event source inside the catch of what a handler raised: true when the handler is
// to be dropped (a disconnected code). A drop that is not a gone target's goes to the
// unhandled-error reporting, so no handler disappears unnoticed. False: the failure is the raiser's.
CVN_API bool DropsDisconnectedHandler(const Exception& e, const char* source) noexcept;

} // namespace Platform

#pragma GCC visibility pop
