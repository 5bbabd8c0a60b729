#include "database/support/PythonRunner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string interpreter() {
    // A python3 earlier in PATH (a virtual environment, pyenv) may lack the distribution's modules.
    if (::access("/usr/bin/python3", X_OK) == 0) return "/usr/bin/python3";
    return "python3";
}

} // namespace

PythonRun runPythonScript(const std::string& folder, const std::string& fileName, const std::string& script,
                          const std::vector<std::string>& arguments) {
    PythonRun run;
    const std::string scriptPath = folder + "/" + fileName;
    if (!pythonWriteFile(scriptPath, script)) {
        run.output = "cannot write " + scriptPath;
        return run;
    }
    std::vector<std::string> argv{interpreter(), scriptPath};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> cargv;
    for (std::string& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return run;
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return run;
    }
    if (pid == 0) {
        ::dup2(pipeFds[1], 1);
        ::dup2(pipeFds[1], 2);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        ::execvp(cargv[0], cargv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        run.output.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

PythonTempFolder::PythonTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zekdb-XXXXXX").string();
    if (::mkdtemp(pattern.data())) m_path = pattern;
}

PythonTempFolder::~PythonTempFolder() {
    if (m_path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

bool pythonWriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}
