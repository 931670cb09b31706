// Markup files read and parsed, kept per thread for their next loads, and the namespaces in force at their elements.
#include "xaml/Markup/MarkupDocument.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <sstream>

#include "runtime/Exception.h"
#include "xaml/Markup/MarkupLoader.h"
#include "xaml/PackageUri.h"

namespace Windows::UI::Xaml::Markup::Details::Loading {

namespace {

// The whole file, read at once; false when it cannot be opened. What cannot be read is left out.
bool ReadFile(const std::string& path, std::string& text) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    text.resize(::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0);
    size_t got = 0;
    for (;;) {
        if (got == text.size()) text.resize(text.size() + 4096); // the file grew, or reports no size
        ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    text.resize(got);
    return true;
}

// The markup files read on this thread, each parsed once: the next load of a file that reads
// the same shares its document and lookups and only builds elements. What a file's types resolve
// to depends on the application's metadata, so a change of it drops them all.
std::atomic<bool> gKeepParsedMarkup{true};
std::atomic<uint64_t> gMetadataEpoch{0};
constexpr size_t kMaxKeptFiles = 256;

struct KeptDocuments {
    std::unordered_map<std::string, std::shared_ptr<const Document>> files; // by path and URI
    uint64_t epoch = 0;

    static KeptDocuments& ForCurrentThread() {
        thread_local KeptDocuments kept;
        return kept;
    }
};

} // namespace

const NsScope& Document::ScopeOf(pugi::xml_node n) const {
    static const NsScope kNone;
    std::lock_guard l(scopesMutex_);
    std::vector<pugi::xml_node> chain; // up to the nearest element already known
    std::shared_ptr<const NsScope> base;
    for (auto p = n; p && p.type() == pugi::node_element; p = p.parent()) {
        auto it = scopes_.find(p.internal_object());
        if (it != scopes_.end()) {
            base = it->second;
            break;
        }
        chain.push_back(p);
    }
    if (!base) base = std::shared_ptr<const NsScope>(&kNone, [](const NsScope*) {});
    for (size_t i = chain.size(); i-- > 0;) {
        auto node = chain[i];
        bool declares = false;
        for (auto a : node.attributes()) {
            std::string_view name = a.name();
            if (name.starts_with("xmlns") || name.ends_with(":Ignorable")) declares = true;
        }
        if (declares) {
            auto s = std::make_shared<NsScope>(*base);
            for (auto a : node.attributes()) {
                std::string_view name = a.name();
                if (name == "xmlns")
                    s->namespaces.emplace(s->namespaces.begin(), "", a.value());
                else if (name.starts_with("xmlns:"))
                    s->namespaces.emplace(s->namespaces.begin(), name.substr(6), a.value());
            }
            for (auto a : node.attributes()) {
                std::string_view name = a.name();
                auto colon = name.find(':');
                if (colon == std::string_view::npos || name.substr(colon + 1) != "Ignorable") continue;
                auto prefix = name.substr(0, colon);
                for (auto& [p, ns] : s->namespaces) {
                    if (p != prefix) continue;
                    if (ns == kCompatibilityNs) {
                        std::istringstream list(a.value());
                        std::string item;
                        while (list >> item)
                            s->ignorable.push_back(item);
                    }
                    break;
                }
            }
            base = std::move(s);
        }
        scopes_[node.internal_object()] = base;
    }
    return *base;
}

[[noreturn]] void ParseError(const String& message) {
    Platform::ThrowHResult(E_XAML_PARSE_FAILED, message);
}

std::shared_ptr<const Document> ParseDocument(std::string text, std::string name, ref<Windows::Foundation::Uri> baseUri,
                                              bool kept) {
    auto doc = std::make_shared<Document>();
    doc->kept = kept;
    doc->name = std::move(name);
    doc->baseUri = std::move(baseUri);
    doc->text = std::move(text);
    auto result = doc->xml.load_buffer(doc->text.data(), doc->text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        ParseError(doc->Where(doc->LineOf(result.offset)) + L"not well-formed markup: " +
                   String::FromUtf8(result.description()));
    if (!doc->xml.document_element()) ParseError(doc->Where(1) + L"the markup has no root element");
    return doc;
}

std::shared_ptr<const Document> ReadDocument(const Windows::Foundation::Uri& uri) {
    std::string path = Xaml::Details::ResolvePackageUri(uri);
    bool keep = gKeepParsedMarkup.load(std::memory_order_relaxed);
    thread_local std::string read; // a file kept is read again into the same buffer, to compare
    std::string fresh;
    std::string& text = keep ? read : fresh;
    if (!ReadFile(path, text))
        Platform::ThrowHResult(HRESULT_FILE_NOT_FOUND, L"cannot open the markup file " + uri.AbsoluteUri() + L" (" +
                                                           String::FromUtf8(path) + L")");
    std::string name = uri.AbsoluteUri().ToUtf8();
    if (!keep)
        return ParseDocument(std::move(text), std::move(name),
                             Platform::make<Windows::Foundation::Uri>(uri.AbsoluteUri()));
    auto& kept = KeptDocuments::ForCurrentThread();
    if (uint64_t epoch = gMetadataEpoch.load(std::memory_order_acquire); kept.epoch != epoch) {
        kept.files.clear();
        kept.epoch = epoch;
    }
    std::string key = path + '\n' + name;
    if (auto it = kept.files.find(key); it != kept.files.end()) {
        if (it->second->text == text) return it->second;
        kept.files.erase(it); // the file was written again
    }
    auto doc = ParseDocument(text, std::move(name), Platform::make<Windows::Foundation::Uri>(uri.AbsoluteUri()), true);
    if (kept.files.size() >= kMaxKeptFiles) kept.files.clear();
    kept.files.emplace(std::move(key), doc);
    return doc;
}

std::string_view NamespaceOf(const NsScope& scope, std::string_view prefix) {
    for (auto& [p, ns] : scope.namespaces)
        if (p == prefix) return ns;
    if (prefix == "xml") return "xml";
    return {};
}

std::string_view NamespaceOf(const Document& d, pugi::xml_node n, std::string_view prefix) {
    return NamespaceOf(d.ScopeOf(n), prefix);
}

bool IsIgnorable(const NsScope& scope, std::string_view prefix) {
    if (prefix.empty()) return false;
    if (NamespaceOf(scope, prefix) == kCompatibilityNs) return true;
    return std::find(scope.ignorable.begin(), scope.ignorable.end(), prefix) != scope.ignorable.end();
}

bool IsIgnorable(const Document& d, pugi::xml_node n, std::string_view prefix) {
    return !prefix.empty() && IsIgnorable(d.ScopeOf(n), prefix);
}

bool IsXamlNs(const NsScope& scope, std::string_view qname) {
    auto p = Prefix(qname);
    return !p.empty() && NamespaceOf(scope, p) == kXamlNs;
}

bool IsDirective(const NsScope& scope, std::string_view name) {
    return name.starts_with("xmlns") || name.starts_with("xml:") || IsXamlNs(scope, name) ||
           IsIgnorable(scope, Prefix(name));
}

bool IsDirective(const Document& d, pugi::xml_node n, std::string_view name) {
    return IsDirective(d.ScopeOf(n), name);
}

pugi::xml_attribute XAttribute(const NsScope& scope, pugi::xml_node n, std::string_view local) {
    for (auto a : n.attributes()) {
        std::string_view name = a.name();
        if (Local(name) == local && IsXamlNs(scope, name)) return a;
    }
    return {};
}

pugi::xml_attribute XAttribute(const Document& d, pugi::xml_node n, std::string_view local) {
    return XAttribute(d.ScopeOf(n), n, local);
}

} // namespace Windows::UI::Xaml::Markup::Details::Loading

namespace Windows::UI::Xaml::Markup::Details {

using namespace Loading;

void MarkupLoader::KeepParsedMarkup(bool keep) {
    gKeepParsedMarkup.store(keep, std::memory_order_relaxed);
    if (!keep) KeptDocuments::ForCurrentThread().files.clear();
}

void MarkupLoader::MetadataChanged() {
    gMetadataEpoch.fetch_add(1, std::memory_order_acq_rel);
    KeptDocuments::ForCurrentThread().files.clear(); // the others' go at their next load
}

} // namespace Windows::UI::Xaml::Markup::Details
