/*
 * Runs one text download at a time through an HttpClient and passes the decoded result to the
 * attached handlers. A non-null request_ marks the client as busy from the start of a download
 * until a later poll enters OnCompleted, which clears it before any handler runs. Bytes become
 * UTF-8 text only there, using the encoding set at that moment rather than at the start.
 */
#include "engine/net/TextDownloadClient.h"

#include <algorithm>
#include <stdexcept>

#include "engine/net/HttpClient.h"

namespace Engine {

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";

// Has no four-byte form, so code points must stay below 0x10000. Latin-1 input needs at most two
// bytes: 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, unsigned codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Length of the well-formed UTF-8 sequence at `i`, or 0 when it is malformed (overlong forms, surrogates
// and code points above U+10FFFF included).
std::size_t ValidSequenceLength(const std::string& bytes, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    std::size_t length = 0;
    // These bounds apply to the second byte only, where overlong forms, surrogates and values that
    // are too large show up. E0 80 80 fails because 80 is below A0.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Stops a sequence cut off by the end of the input before the loop could read past it.
    if (i + length > bytes.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char c = at(i + k);
        const unsigned char min = k == 1 ? low : 0x80;
        const unsigned char max = k == 1 ? high : 0xBF;
        if (c < min || c > max) {
            return 0;
        }
    }
    return length;
}

}  // namespace

TextDownloadClient::TextDownloadClient() = default;

TextDownloadClient::TextDownloadClient(HttpClient& client) : client_(&client) {}

TextDownloadClient::~TextDownloadClient() {
    // The completion callback holds a raw `this`, so a running request must drop it before this
    // object goes away.
    if (request_) {
        request_->Abort();
    }
}

HttpClient& TextDownloadClient::Client() const { return client_ != nullptr ? *client_ : HttpClient::Instance(); }

int TextDownloadClient::AddCompletedHandler(CompletedFn handler) {
    // Tokens only count up, so removing a handler never frees its token for a later one.
    const int token = nextToken_++;
    handlers_.emplace_back(token, std::move(handler));
    return token;
}

void TextDownloadClient::RemoveCompletedHandler(int token) {
    std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
}

bool TextDownloadClient::IsBusy() const { return request_ != nullptr; }

void TextDownloadClient::DownloadStringAsync(const std::string& url) {
    if (request_) {
        throw std::logic_error("A download is already running on this client");
    }
    HttpClient& client = Client();
    std::string resolved;
    std::string error;
    // Get would report a bad address through the callback; resolving first lets the caller get an
    // exception instead.
    if (!client.ResolveUrl(url, resolved, error)) {
        throw std::invalid_argument(error);
    }
    // Get never runs the callback itself, so request_ is set before OnCompleted can move it out.
    request_ = client.Get(resolved, [this](HttpRequest& request) { OnCompleted(request); },
                          HttpRequestOptions{timeoutSec_});
}

void TextDownloadClient::OnCompleted(HttpRequest& request) {
    // Keeps the request alive through the handlers and frees the client for a new download from inside one.
    std::shared_ptr<HttpRequest> finished = std::move(request_);
    TextDownloadResult result;
    result.result = request.Result();
    result.responseCode = request.ResponseCode();
    // A ProtocolError may carry a body too, but handlers then get only the error and the status
    // code.
    if (request.Result() == HttpResult::Success) {
        result.text = Decode(request.Text(), encoding_);
    } else {
        result.error = request.Error();
    }
    // A handler may detach itself or another one; a detached handler is not called.
    const auto snapshot = handlers_;
    // Looping over a copy lets handlers change handlers_ freely; one added here first hears of the
    // next download.
    for (const auto& [token, handler] : snapshot) {
        const bool attached = std::any_of(handlers_.begin(), handlers_.end(),
                                          [token = token](const auto& entry) { return entry.first == token; });
        if (attached && handler) {
            handler(*this, result);
        }
    }
}

std::string TextDownloadClient::Decode(const std::string& bytes, TextEncoding encoding) {
    std::string out;
    out.reserve(bytes.size());
    if (encoding == TextEncoding::Latin1) {
        for (const char c : bytes) {
            // Without the cast, a signed char above 0x7F would turn into a huge code point.
            AppendUtf8(out, static_cast<unsigned char>(c));
        }
        return out;
    }
    // compare clamps to the string's length, so input shorter than three bytes simply has no mark.
    std::size_t i = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (i < bytes.size()) {
        const std::size_t length = ValidSequenceLength(bytes, i);
        if (length == 0) {
            out += kReplacement;
            // Skips one byte only, so valid text after a bad lead survives: C3 41 gives U+FFFD,
            // then "A".
            ++i;
        } else {
            out.append(bytes, i, length);
            i += length;
        }
    }
    return out;
}

}  // namespace Engine
