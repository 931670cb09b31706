/*
 * Runs a trace session from construction to destruction, whose callback decodes each record and
 * writes it to the stream as a line.
 */
#include "HostTrace.h"

#include "App/TraceMessages.h"

namespace CvnHost {

namespace Messages = CvnAudioComponent::TraceMessages;

HostTrace::HostTrace(std::ostream& out, std::mutex* lock)
    : m_(lock ? *lock : own_)
    , out_(out)
    , session_([this](const Platform::Tracing::TraceMessageRecord& record) {
        const char* format = Messages::DecoderFormat(record.MessageNumber);
        // A number without a known format still gives a line, such as "<message 12>".
        std::string line = format ? Platform::Tracing::FormatTraceMessage(format, record)
                                  : "<message " + std::to_string(record.MessageNumber) + ">";
        // Taken after formatting, so the lock is held only for the write.
        std::lock_guard l(m_);
        out_ << line << '\n' << std::flush;
    }) {
    // Enabling before the provider registers is remembered and applied when it does.
    session_.EnableProvider(Messages::ControlGuid, Messages::LogLevel, Messages::LogFlag);
}

HostTrace::~HostTrace() {
    session_.Stop();
}

} // namespace CvnHost
