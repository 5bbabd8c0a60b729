#include "app/sales/zekAuthorizeNet.h"

#include "foundation/zekIniFile.h"
#include "ui/windowing/programDefaults.h"
#include "ui/windowing/zekApplication.h"

#include <curl/curl.h>

#include <cctype>
#include <mutex>
#include <vector>

namespace {

const char kPath[] = "/gateway/transact.dll";
// A reply is a short line of fields; anything far longer is no gateway reply.
const std::size_t kReplyLimit = 64 * 1024;

// The settings file's value, else the defaults file's.
zekString gatewaySetting(const char16_t* key, bool withDefault) {
    zekString value;
    const zekString settings = getApplication().getSettingsPath();
    zekIniFile ini;
    if (settings.length() > 0 && ini.load(settings)) value = ini.getValue(u"Gateway", key);
    value.trim();
    if (value.length() == 0 && withDefault) {
        value = getProgramDefault(u"Gateway", key);
        value.trim();
    }
    return value;
}

// A host name with an optional port: nothing that could bring in a path, a user or a query.
bool isPlainHost(const std::string& host) {
    if (host.empty()) return false;
    for (unsigned char c : host)
        if (!(std::isalnum(c) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']')) return false;
    return true;
}

void initCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t collectReply(char* data, size_t size, size_t count, void* target) {
    std::string& reply = *static_cast<std::string*>(target);
    const size_t bytes = size * count;
    if (reply.size() + bytes > kReplyLimit) return 0;
    reply.append(data, bytes);
    return bytes;
}

struct Transfer {
    CURL* curl = nullptr;
    ~Transfer() {
        if (curl) curl_easy_cleanup(curl);
    }
};

std::string field(const char* name, const zekString& value) {
    return std::string("&") + name + "=" + encodeFormValue(value);
}

} // namespace

std::string encodeFormValue(const zekString& value) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value.toUtf8()) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

void splitGatewayReply(const std::string& reply, std::vector<zekString>& fields) {
    fields.clear();
    if (reply.empty()) return;
    std::string current;
    for (char c : reply) {
        if (c == '|') {
            fields.push_back(zekString::utf8ToWide(current));
            current.clear();
        } else {
            current += c;
        }
    }
    fields.push_back(zekString::utf8ToWide(current));
}

zekAuthorizeNet::zekAuthorizeNet() = default;

zekAuthorizeNet::~zekAuthorizeNet() = default;

std::string zekAuthorizeNet::commonFields() const {
    return "x_version=3.1&x_delim_data=True&x_delim_char=|" + field("x_login", merchantLogin) +
           field("x_password", transactionKey);
}

int zekAuthorizeNet::authorize(const char* type, zekString& outAuthorizationCode, zekString& outTransactionId,
                               const zekString& amount, const zekString& cardNumber,
                               const zekString& expirationDate, const zekString& firstName,
                               const zekString& lastName) {
    const std::string form = commonFields() + "&x_type=" + type + field("x_exp_date", expirationDate) +
                             field("x_card_num", cardNumber) + field("x_amount", amount) +
                             field("x_first_name", firstName) + field("x_last_name", lastName);
    if (!submitRequest(form)) return 0;
    outAuthorizationCode = authorizationCode;
    outTransactionId = transactionId;
    return 1;
}

int zekAuthorizeNet::authorizeOnly(zekString& outAuthorizationCode, zekString& outTransactionId,
                                   const zekString& amount, const zekString& cardNumber,
                                   const zekString& expirationDate, const zekString&, const zekString&,
                                   const zekString& firstName, const zekString& lastName, const zekString&,
                                   const zekString&) {
    return authorize("AUTH_ONLY", outAuthorizationCode, outTransactionId, amount, cardNumber, expirationDate,
                     firstName, lastName);
}

int zekAuthorizeNet::authorizeAndCapture(zekString& outAuthorizationCode, zekString& outTransactionId,
                                         const zekString& amount, const zekString& cardNumber,
                                         const zekString& expirationDate, const zekString&, const zekString&,
                                         const zekString& firstName, const zekString& lastName,
                                         const zekString&, const zekString&) {
    return authorize("AUTH_CAPTURE", outAuthorizationCode, outTransactionId, amount, cardNumber,
                     expirationDate, firstName, lastName);
}

int zekAuthorizeNet::priorAuthCapture(zekString& outAuthorizationCode, zekString& outTransactionId,
                                      const zekString& amount, const zekString& transactionIdIn) {
    if (!submitRequest(commonFields() + "&x_type=PRIOR_AUTH_CAPTURE" + field("x_trans_id", transactionIdIn) +
                       field("x_amount", amount)))
        return 0;
    outAuthorizationCode = authorizationCode;
    outTransactionId = transactionId;
    return 1;
}

int zekAuthorizeNet::voidTransaction(const zekString& transactionIdIn) {
    return submitRequest(commonFields() + "&x_type=VOID" + field("x_trans_id", transactionIdIn));
}

int zekAuthorizeNet::creditTransaction(const zekString& amount, const zekString& transactionIdIn,
                                       const zekString& cardNumber) {
    return submitRequest(commonFields() + "&x_type=CREDIT" + field("x_trans_id", transactionIdIn) +
                         field("x_card_num", cardNumber) + field("x_amount", amount));
}

int zekAuthorizeNet::cancelByType(const zekString&, const zekString& transactionIdIn,
                                  const zekString& authorizationType) {
    if (!isAuthorizationType(authorizationType)) return 1;
    return voidTransaction(transactionIdIn);
}

int zekAuthorizeNet::submitRequest(const std::string& form) {
    clearResult();
    const std::string host = gatewaySetting(testMode ? u"TestHost" : u"LiveHost", true).toUtf8();
    if (!isPlainHost(host)) {
        reportFailure(u"The card gateway's host is not set up");
        return 0;
    }
    const std::string url = "https://" + host + kPath;
    const std::string caFile = gatewaySetting(u"CaFile", false).toUtf8();

    initCurl();
    Transfer transfer;
    transfer.curl = curl_easy_init();
    if (transfer.curl == nullptr) {
        reportFailure(u"The card gateway could not be reached");
        return 0;
    }
    CURL* curl = transfer.curl;
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    std::string reply;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size()));
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectReply);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);

    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        // The transport's own words: they name the host or the certificate, never a field.
        std::string text = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        reportFailure(zekString::utf8ToWide(text));
        return 0;
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    std::vector<zekString> fields;
    splitGatewayReply(reply, fields);
    // An error page or a cut reply is no answer about the card.
    if (status < 200 || status > 299 || fields.size() < 7) {
        reportFailure(invalidReplyText());
        return 0;
    }
    responseCode = fields[0];
    switch (responseCode.toLong()) {
    case 1:
        markApproved();
        break;
    case 2:
        markDeclined();
        break;
    case 4:
        markHeld();
        break;
    default:
        markError();
        break;
    }
    responseReasonText = fields[3];
    authorizationCode = fields[4];
    transactionId = fields[6];
    return 1;
}

std::unique_ptr<PaymentGatewayBase> makeSalesPaymentGateway(const zekString& code) {
    if (code.equalsNoCase(zekAuthorizeNet::gatewayCode())) return std::make_unique<zekAuthorizeNet>();
    return nullptr;
}

void installSalesPaymentGateways() {
    zekPaymentGatewayHelper::setGatewayFactory(makeSalesPaymentGateway);
}
