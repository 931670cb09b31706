#include "runtime/Exception.h"

#include <cstdio>
#include <new>
#include <stdexcept>

#include "runtime/ErrorReport.h"

namespace Platform {

namespace {
std::string Describe(HRESULT hr, const String& message) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<uint32_t>(hr));
    std::string s = code;
    if (!message.IsEmpty()) s += ": " + message.ToUtf8();
    return s;
}
} // namespace

Exception::Exception(HRESULT hr) : Exception(hr, String()) {}
Exception::Exception(HRESULT hr, String message) : hr_(hr), message_(std::move(message)), what_(Describe(hr_, message_)) {}
Exception::~Exception() = default;

#define CVN_DEFINE_EXCEPTION(Name, Code)                                                                               \
    Name::Name() : Exception(Code) {}                                                                                  \
    Name::Name(String message) : Exception(Code, std::move(message)) {}                                                \
    Name::~Name() = default;

CVN_DEFINE_EXCEPTION(OutOfBoundsException, E_BOUNDS)
CVN_DEFINE_EXCEPTION(ChangedStateException, E_CHANGED_STATE)
CVN_DEFINE_EXCEPTION(ObjectDisposedException, RO_E_CLOSED)
CVN_DEFINE_EXCEPTION(NotImplementedException, E_NOTIMPL)
CVN_DEFINE_EXCEPTION(InvalidCastException, E_NOINTERFACE)
CVN_DEFINE_EXCEPTION(NullReferenceException, E_POINTER)
CVN_DEFINE_EXCEPTION(OperationCanceledException, E_ABORT)
CVN_DEFINE_EXCEPTION(FailureException, E_FAIL)
CVN_DEFINE_EXCEPTION(DisconnectedException, RPC_E_DISCONNECTED)
CVN_DEFINE_EXCEPTION(WrongThreadException, RPC_E_WRONG_THREAD)
CVN_DEFINE_EXCEPTION(ClassNotRegisteredException, REGDB_E_CLASSNOTREG)
CVN_DEFINE_EXCEPTION(AccessDeniedException, E_ACCESSDENIED)
CVN_DEFINE_EXCEPTION(OutOfMemoryException, E_OUTOFMEMORY)
CVN_DEFINE_EXCEPTION(InvalidArgumentException, E_INVALIDARG)
#undef CVN_DEFINE_EXCEPTION

TargetGoneException::TargetGoneException() : DisconnectedException(L"the handler's target is gone") {}
TargetGoneException::~TargetGoneException() = default;

bool DropsDisconnectedHandler(const Exception& e, const char* source) noexcept {
    if (!IsDisconnectedCode(e.HResult())) return false;
    if (!dynamic_cast<const TargetGoneException*>(&e)) ReportUnhandledException(std::current_exception(), source);
    return true;
}

COMException::COMException(HRESULT hr) : Exception(hr) {}
COMException::COMException(HRESULT hr, String message) : Exception(hr, std::move(message)) {}
COMException::~COMException() = default;

void ThrowHResult(HRESULT hr, String m) {
    switch (hr) {
    case E_BOUNDS: throw OutOfBoundsException(std::move(m));
    case E_CHANGED_STATE: throw ChangedStateException(std::move(m));
    case RO_E_CLOSED: throw ObjectDisposedException(std::move(m));
    case E_NOTIMPL: throw NotImplementedException(std::move(m));
    case E_NOINTERFACE: throw InvalidCastException(std::move(m));
    case E_POINTER: throw NullReferenceException(std::move(m));
    case E_ABORT: throw OperationCanceledException(std::move(m));
    case E_FAIL: throw FailureException(std::move(m));
    case RPC_E_DISCONNECTED: throw DisconnectedException(std::move(m));
    case RPC_E_WRONG_THREAD: throw WrongThreadException(std::move(m));
    case REGDB_E_CLASSNOTREG: throw ClassNotRegisteredException(std::move(m));
    case E_ACCESSDENIED: throw AccessDeniedException(std::move(m));
    case E_OUTOFMEMORY: throw OutOfMemoryException(std::move(m));
    case E_INVALIDARG: throw InvalidArgumentException(std::move(m));
    default: throw COMException(hr, std::move(m));
    }
}

void ThrowIfFailed(HRESULT hr) {
    if (FAILED(hr)) ThrowHResult(hr);
}

HRESULT HResultFromException(const std::exception_ptr& e) noexcept {
    if (!e) return E_FAIL;
    try {
        std::rethrow_exception(e);
    } catch (const Exception& ex) {
        // An exception is a failure even when built from a success code; a boundary must not
        // report it as success.
        return FAILED(ex.HResult()) ? ex.HResult() : E_FAIL;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const std::invalid_argument&) {
        return E_INVALIDARG;
    } catch (const std::out_of_range&) {
        return E_BOUNDS;
    } catch (...) {
        return E_FAIL;
    }
}

HRESULT HResultFromCurrentException() noexcept { return HResultFromException(std::current_exception()); }

} // namespace Platform
