#pragma once
// --trace: a trace session that enables the component's provider at information level with flag
// bit 0 and writes every decoded log line, one a line, to a stream.
#include <memory>
#include <mutex>
#include <ostream>

#include "tracing/TraceSession.h"

namespace CvnHost {

class HostTrace {
public:
    // out (and lock, the stream's own lock if given) must outlive the trace.
    explicit HostTrace(std::ostream& out, std::mutex* lock = nullptr);
    ~HostTrace();
    HostTrace(const HostTrace&) = delete;
    HostTrace& operator=(const HostTrace&) = delete;

private:
    std::mutex own_;
    std::mutex& m_;
    std::ostream& out_;
    Platform::Tracing::TraceSession session_; // last: stops before the stream goes
};

} // namespace CvnHost
