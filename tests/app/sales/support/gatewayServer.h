#pragma once

// The loopback HTTPS card gateway of the tests (gateway_server.py): a certificate authority of the
// test's own (tests/output/make_test_ca.sh), the only one the settings file trusts, a server
// certificate for "localhost", and one JSON line per request it received.

#include <string>
#include <vector>

namespace gatewaytest {

// The merchant account the server accepts.
inline constexpr const char16_t* kLogin = u"merchant-login";
inline constexpr const char16_t* kKey = u"Tx-Key&9=";

// Card numbers and the server's answers.
inline constexpr const char16_t* kApprovedCard = u"4111111111111111";
inline constexpr const char16_t* kDeclinedCard = u"4222222222222222";
inline constexpr const char16_t* kHeldCard = u"4333333333333333";
inline constexpr const char16_t* kShortReplyCard = u"4000000000000005";
inline constexpr const char16_t* kEmptyReplyCard = u"4000000000000000";
inline constexpr const char16_t* kStatus500Card = u"4000000000000500";

class GatewayServer {
public:
    // Makes the authority and the certificate for host in folder and starts the server; port()
    // stays 0 when python3 or openssl failed.
    GatewayServer(const std::string& folder, const std::string& host = "localhost");
    ~GatewayServer();
    GatewayServer(const GatewayServer&) = delete;
    GatewayServer& operator=(const GatewayServer&) = delete;

    int port() const { return m_port; }
    // "localhost:<port>".
    std::string hostAndPort() const;
    std::string caFile() const { return m_folder + "/ca.pem"; }
    // The requests received so far, one JSON line each.
    std::vector<std::string> requests() const;
    // The [Gateway] section that points the test host (test mode) or the live host at this server,
    // the other one at a name that never resolves, and trusts only this server's authority.
    std::string settingsSection(bool asTestHost) const;

private:
    std::string m_folder;
    std::string m_log;
    int m_pid = 0;
    int m_port = 0;
};

} // namespace gatewaytest
