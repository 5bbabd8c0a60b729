#include "output/zekEmail.h"

#include "foundation/base64.h"
#include "foundation/zekFile.h"
#include "foundation/zekIniFile.h"
#include "output/processRunner.h"
#include "ui/windowing/messageServices.h"
#include "ui/windowing/zekApplication.h"

#include <curl/curl.h>

#include <ctime>
#include <mutex>
#include <string>

namespace {

const char16_t kAttachHeading[] = u"Failed to add the attachment to the email:\n";
const char16_t kSendHeading[] = u"Error sending email, please check your email configuration information to "
                                u"make sure they are correct:\n";

bool hasLineBreak(const zekString& text) {
    for (int i = 0; i < text.length(); ++i)
        if (text.charAt(i) == u'\r' || text.charAt(i) == u'\n') return true;
    return false;
}

// The envelope takes an address between angle brackets: one that could close them, list another
// address or add options (blanks) would rewrite the envelope.
bool isOneAddress(const zekString& text) {
    for (int i = 0; i < text.length(); ++i) {
        const char16_t c = text.charAt(i);
        if (c <= u' ' || c == 0x7f || c == u'<' || c == u'>' || c == u',' || c == u';') return false;
    }
    return true;
}

// RFC 2047 encoded words of at most 45 bytes each, cut between UTF-8 sequences.
std::string encodeHeaderText(const std::string& utf8) {
    bool plain = true;
    for (unsigned char c : utf8) plain = plain && c >= 32 && c < 127;
    if (plain) return utf8;
    std::string out;
    std::size_t start = 0;
    while (start < utf8.size()) {
        std::size_t end = std::min(utf8.size(), start + 45);
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
        const zekString encoded = base64Encode(reinterpret_cast<const unsigned char*>(utf8.data() + start),
                                               static_cast<int>(end - start));
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" + encoded.toUtf8() + "?=";
        start = end;
    }
    return out;
}

std::string dateHeader() {
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "Date: %s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday],
                  utc.tm_mday, kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return buffer;
}

// The trusted certificates: the settings file's Email/CaFile, empty for the system's store.
std::string caFile() {
    const zekString settings = getApplication().getSettingsPath();
    if (settings.length() == 0) return {};
    zekIniFile ini;
    if (!ini.load(settings)) return {};
    zekString value = ini.getValue(u"Email", u"CaFile");
    return value.trim().toUtf8();
}

void initCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Frees what one transfer holds, whatever path it leaves by.
struct Transfer {
    CURL* curl = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    curl_slist* recipients = nullptr;
    ~Transfer() {
        curl_slist_free_all(headers);
        curl_slist_free_all(recipients);
        curl_mime_free(mime);
        if (curl) curl_easy_cleanup(curl);
    }
};

zekString curlError(const char* buffer, CURLcode code) {
    std::string text = (buffer && buffer[0]) ? buffer : curl_easy_strerror(code);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return zekString::utf8ToWide(text);
}

} // namespace

zekString emailHeaderError() {
    return u"Invalid character in an e-mail header";
}

zekEmail::zekEmail() : smtpPort(u"25") {}

zekEmail::~zekEmail() = default;

void zekEmail::setSettings(int useMapi, int ssl, const zekString& from, const zekString& host,
                           const zekString& port, const zekString& user, const zekString& password,
                           const zekString& profile) {
    smtpMode = useMapi == 0 ? 1 : 0;
    useSsl = ssl;
    fromAddress = from;
    smtpHost = host;
    smtpPort = port;
    smtpUser = user;
    smtpPassword = password;
    mapiProfile = profile;
}

int zekEmail::addAttachment(const zekString& path) {
    attachments.push_back(path);
    return 1;
}

zekString zekEmail::getLastError() const {
    return lastError;
}

zekString zekEmail::firstAttachment() const {
    if (attachments.empty()) return {};
    zekString path = attachments.front();
    return path.trim();
}

int zekEmail::send(const zekString& to, const zekString& subject, const zekString& body) {
    return smtpMode ? sendSmtp(to, subject, body) : sendMapi(to, subject, body);
}

int zekEmail::sendSmtp(const zekString& to, const zekString& subject, const zekString& body) {
    const zekString attachment = firstAttachment();
    if (!isOneAddress(to) || !isOneAddress(fromAddress) || hasLineBreak(subject) ||
        hasLineBreak(zekFile::getFileName(attachment))) {
        lastError = emailHeaderError();
        return 0;
    }
    // A folder (or anything else that is no file) would go out as an empty attachment.
    if (attachment.length() > 0 && !zekFile::exists(attachment)) {
        lastError = zekString(kAttachHeading) + curlError(nullptr, CURLE_READ_ERROR);
        return 0;
    }
    initCurl();
    Transfer t;
    t.curl = curl_easy_init();
    if (!t.curl) {
        lastError = zekString(kSendHeading) + u"The mail connection could not be set up.";
        return 0;
    }
    char errors[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(t.curl, CURLOPT_ERRORBUFFER, errors);

    t.mime = curl_mime_init(t.curl);
    curl_mimepart* text = curl_mime_addpart(t.mime);
    const std::string bodyBytes = body.toUtf8();
    curl_mime_data(text, bodyBytes.c_str(), bodyBytes.size());
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "base64");

    if (attachment.length() > 0) {
        curl_mimepart* file = curl_mime_addpart(t.mime);
        const CURLcode added = curl_mime_filedata(file, attachment.toUtf8().c_str());
        if (added != CURLE_OK) {
            lastError = zekString(kAttachHeading) + curlError(nullptr, added);
            return 0;
        }
        curl_mime_encoder(file, "base64");
        curl_mime_type(file, "application/octet-stream");
        curl_mime_filename(file, zekFile::getFileName(attachment).toUtf8().c_str());
    }

    t.headers = curl_slist_append(t.headers, dateHeader().c_str());
    t.headers = curl_slist_append(t.headers, ("From: " + fromAddress.toUtf8()).c_str());
    t.headers = curl_slist_append(t.headers, ("To: " + to.toUtf8()).c_str());
    t.headers = curl_slist_append(t.headers, ("Subject: " + encodeHeaderText(subject.toUtf8())).c_str());
    t.recipients = curl_slist_append(t.recipients, ("<" + to.toUtf8() + ">").c_str());

    // A port text that is not a number gives the scheme's own port.
    const int port = smtpPort.toInt();
    std::string url = (useSsl ? "smtps://" : "smtp://") + smtpHost.toUtf8();
    if (port > 0) url += ":" + std::to_string(port);
    curl_easy_setopt(t.curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(t.curl, CURLOPT_MAIL_FROM, ("<" + fromAddress.toUtf8() + ">").c_str());
    curl_easy_setopt(t.curl, CURLOPT_MAIL_RCPT, t.recipients);
    curl_easy_setopt(t.curl, CURLOPT_HTTPHEADER, t.headers);
    curl_easy_setopt(t.curl, CURLOPT_MIMEPOST, t.mime);
    curl_easy_setopt(t.curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(t.curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(t.curl, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(t.curl, CURLOPT_TIMEOUT, 300L);
    curl_easy_setopt(t.curl, CURLOPT_NOSIGNAL, 1L);
    const std::string ca = caFile();
    if (!ca.empty()) curl_easy_setopt(t.curl, CURLOPT_CAINFO, ca.c_str());
    const std::string user = smtpUser.toUtf8();
    std::string password = smtpPassword.toUtf8();
    if (!user.empty()) {
        curl_easy_setopt(t.curl, CURLOPT_USERNAME, user.c_str());
        curl_easy_setopt(t.curl, CURLOPT_PASSWORD, password.c_str());
        // Never a password over a plain connection.
        if (!useSsl) curl_easy_setopt(t.curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    } else if (!useSsl) {
        curl_easy_setopt(t.curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    }

    const CURLcode result = curl_easy_perform(t.curl);
    password.assign(password.size(), '\0');
    if (result == CURLE_OK) return 1;
    lastError = zekString(kSendHeading) + curlError(errors, result);
    return 0;
}

zekString mapiLogonErrorText(int code) {
    switch (code) {
    case 1:
        return u"The user canceled the logon dialog box. No session handle was returned.";
    case 2:
        return u"One or more unspecified errors occurred during logon. No session handle was returned.\n. "
               u"Make sure "
               u"you have properly setup a mail profile under the Control Panel/Mail";
    case 3:
        return u"There was no default logon, and the user failed to log on successfully when the logon "
               u"dialog box "
               u"was displayed. No session handle was returned.";
    case 5:
        return u"There was insufficient memory to proceed. No session handle was returned.";
    case 8:
        return u"The user had too many sessions open simultaneously. No session handle was returned";
    default:
        return u"Unknown error code.. Make sure you have properly setup a mail profile under the Control "
               u"Panel/Mail";
    }
}

zekString mapiSendErrorText(int code) {
    switch (code) {
    case 1:
        return u"The user canceled one of the dialog boxes.";
    case 2:
        return u"One or more unspecified errors occurred. Make sure you have properly setup a mail profile "
               u"under the "
               u"Control Panel/Mail";
    case 3:
        return u"There was no default logon, and the user failed to log on successfully when the logon "
               u"dialog box "
               u"was displayed.";
    case 5:
        return u"There was insufficient memory to proceed.";
    case 9:
        return u"There were too many file attachments.";
    case 10:
        return u"There were too many recipients.";
    case 11:
        return u"The specified attachment was not found.";
    case 12:
        return u"The specified attachment could not be opened.";
    case 14:
        return u"A recipient did not appear in the address list.";
    case 15:
        return u"The type of a recipient was not MAPI_TO, MAPI_CC, or MAPI_BCC.";
    case 18:
        return u"The text in the message was too large.";
    case 21:
        return u"A recipient matched more than one of the recipient descriptor structures and MAPI_DIALOG "
               u"was not "
               u"set.";
    case 25:
        return u"One or more recipients were invalid or did not resolve to any address.";
    default:
        return zekString::fromInt(code);
    }
}

int zekEmail::sendMapi(const zekString& to, const zekString& subject, const zekString& body) {
    const zekString caption = zekString(u"Profile Used: ") + mapiProfile;
    // A recipient that reads as an option is no address.
    if (hasLineBreak(to) || hasLineBreak(subject) || (to.length() > 0 && to.charAt(0) == u'-')) {
        lastError = emailHeaderError();
        showErrorMessage(nullptr, lastError, caption);
        return 0;
    }
    const std::string program = findProgramOnPath("xdg-email");
    if (program.empty()) {
        showErrorMessage(nullptr, u"Unable to load MAPI dll", u"MAPI Library");
        return 0;
    }
    std::vector<std::string> arguments = {"--subject", subject.toUtf8(), "--body", body.toUtf8()};
    const zekString attachment = firstAttachment();
    if (attachment.length() > 0) {
        arguments.push_back("--attach");
        arguments.push_back(attachment.toUtf8());
    }
    // As the value of --to the composer encodes the whole text as one address; on its own it would
    // take "mailto:...?attach=...&bcc=..." as the message's whole address line.
    if (to.length() > 0) {
        arguments.push_back("--to");
        arguments.push_back(to.toUtf8());
    }
    int exitCode = 0;
    if (!runProgramAndWait(program, arguments, exitCode)) {
        showErrorMessage(nullptr, u"Unable to load MAPI dll", u"MAPI Library");
        return 0;
    }
    if (exitCode == 0) return 1;
    // The composer's "file not found" is the missing attachment; anything else is unspecified.
    showErrorMessage(nullptr, mapiSendErrorText(exitCode == 2 ? 11 : 2), caption);
    return 0;
}
