#pragma once

#include <string>
#include <vector>

// Runs a Python 3 script that the test writes into its temporary folder. The workbook tests
// use it to check our files with an independent reader (xlrd) and to make workbooks with an
// independent writer (xlwt); the Debian interpreter that carries those modules is preferred.
struct PythonRun {
    int exitCode = -1;  // -1 when the interpreter could not be started
    std::string output; // standard output followed by standard error
};

PythonRun runPythonScript(const std::string& folder, const std::string& fileName, const std::string& script,
                          const std::vector<std::string>& arguments = {});

// A fresh private folder under the system's temporary folder, removed by the destructor.
class PythonTempFolder {
public:
    PythonTempFolder();
    ~PythonTempFolder();
    PythonTempFolder(const PythonTempFolder&) = delete;
    PythonTempFolder& operator=(const PythonTempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Writes bytes to a file; false when it cannot.
bool pythonWriteFile(const std::string& path, const std::string& bytes);
