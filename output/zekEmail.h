#pragma once

#include "foundation/zekString.h"

#include <vector>

// Sends one message to one recipient text: straight to an SMTP server, or through the user's
// mail program (its composer is opened with the message, and the user sends it from there).
// Credentials go only over TLS: with useSsl the connection is TLS from the start; otherwise a
// login requires STARTTLS, and a server that does not offer it is refused before the password
// is sent. The server's certificate and host name are always checked, against the file named by
// the settings file's Email/CaFile key, or the system's store when that is empty.
class zekEmail {
public:
    zekEmail();
    virtual ~zekEmail();

    void setSettings(int useMapi, int useSsl, const zekString& fromAddress, const zekString& smtpHost,
                     const zekString& smtpPort, const zekString& smtpUser, const zekString& smtpPassword,
                     const zekString& mapiProfile);
    // Only the first attachment is sent. Always 1.
    int addAttachment(const zekString& path);
    // 1 when the server accepted the message (or the mail program sent it); 0 otherwise. An
    // attachment that is not a regular file is refused as a missing one is: nothing is sent.
    int send(const zekString& to, const zekString& subject, const zekString& body);
    zekString getLastError() const;

private:
    int sendSmtp(const zekString& to, const zekString& subject, const zekString& body);
    int sendMapi(const zekString& to, const zekString& subject, const zekString& body);
    zekString firstAttachment() const;

    zekString lastError;
    int smtpMode = 1;
    int useSsl = 0;
    zekString mapiProfile;
    zekString fromAddress;
    zekString smtpHost;
    zekString smtpPort;
    zekString smtpUser;
    zekString smtpPassword;
    std::vector<zekString> attachments;
};

// "Invalid character in an e-mail header": a line break in a header text or the attachment's
// file name, or a sender or recipient that is not one bare address (a "<", ">", ",", ";", blank
// or control character), any of which would let the text add headers, recipients or options.
zekString emailHeaderError();
// The texts of the mail program's failures, by result code.
zekString mapiLogonErrorText(int code);
zekString mapiSendErrorText(int code);
