/*
 * Creates a certificate authority and server certificate with a shell script, starts a Python
 * HTTPS server in the background and waits for the port it reports in a file. If the script fails,
 * construction ends early with process id and port still 0. The server writes its requests to a
 * log, which is read afresh at each call.
 */
#include "app/sales/support/gatewayServer.h"

#include "foundation/support/fileTestSupport.h"
#include "output/support/runCommand.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace gatewaytest {

namespace {
const std::string kSupport = std::string(ZEK_SOURCE_DIR) + "/tests/app/sales/support/";
const std::string kMakeCa = std::string(ZEK_SOURCE_DIR) + "/tests/output/make_test_ca.sh";
} // namespace

GatewayServer::GatewayServer(const std::string& folder, const std::string& host)
    : m_folder(folder), m_log(folder + "/gateway.log") {
    if (runCommand("bash " + shellQuote(kMakeCa) + " " + shellQuote(folder) + " " + shellQuote(host))
            .exitCode != 0)
        return;
    const std::string ready = folder + "/gateway.ready";
    // The shell prints the background process's id, the only output captured.
    CommandResult started =
        runCommand("python3 " + shellQuote(kSupport + "gateway_server.py") + " --lifetime 120 --log " +
                   shellQuote(m_log) + " --ready " + shellQuote(ready) + " --cert " +
                   shellQuote(folder + "/server.pem") + " --tls-key " + shellQuote(folder + "/server.key") +
                   " >/dev/null 2>&1 & echo $!");
    m_pid = std::atoi(started.output.c_str());
    // Waits up to 200 times 50 ms, about ten seconds; the port starts after the six characters of
    // "READY ".
    for (int i = 0; i < 200 && m_port == 0; ++i) {
        const std::string text = readRaw(ready);
        if (text.rfind("READY ", 0) == 0)
            m_port = std::atoi(text.c_str() + 6);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

GatewayServer::~GatewayServer() {
    // The check matters: kill with process id 0 would signal the test's own process group.
    if (m_pid > 0) ::kill(m_pid, SIGTERM);
}

std::string GatewayServer::hostAndPort() const {
    return "localhost:" + std::to_string(m_port);
}

std::vector<std::string> GatewayServer::requests() const {
    std::vector<std::string> lines;
    std::istringstream in(readRaw(m_log));
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

std::string GatewayServer::settingsSection(bool asTestHost) const {
    const std::string nowhere = "gateway.invalid";
    // The mode not under test gets the unresolvable name, so a request sent to the wrong host
    // cannot reach this server.
    return "[Gateway]\r\nLiveHost=" + (asTestHost ? nowhere : hostAndPort()) +
           "\r\nTestHost=" + (asTestHost ? hostAndPort() : nowhere) + "\r\nCaFile=" + caFile() + "\r\n";
}

} // namespace gatewaytest
