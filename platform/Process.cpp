#include "platform/Process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/FileSystem.h"
#include "platform/Gbk.h"
#include "platform/Text.h"

namespace platform {
namespace {

// A program and its arguments in the form that execv takes.
class ArgumentVector {
public:
    ArgumentVector(std::string_view program, const std::vector<std::string>& arguments) {
        m_texts.push_back(NativePath(program));
        for (const std::string& argument : arguments) m_texts.push_back(NameToUtf8(argument));
        for (std::string& text : m_texts) m_pointers.push_back(text.data());
        m_pointers.push_back(nullptr);
    }

    void Execute() const { execv(m_pointers[0], m_pointers.data()); }

private:
    std::vector<std::string> m_texts;
    std::vector<char*> m_pointers;
};

// Runs between fork and exec, where nothing may allocate.
bool PrepareChild(const std::string& directory, const std::string& outputFile, bool endsWithParent) {
    if (endsWithParent) prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (!outputFile.empty()) {
        const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (output < 0 || dup2(output, STDOUT_FILENO) < 0 || dup2(output, STDERR_FILENO) < 0) return false;
    }
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    return directory.empty() || chdir(directory.c_str()) == 0;
}

}  // namespace

Process::Process(const Command& command) {
    const ArgumentVector arguments(AbsolutePath(command.program), command.arguments);
    const std::string directory = NativePath(command.directory);
    const std::string outputFile = NativePath(command.outputFile);

    // A successful exec closes this pipe; a failed one writes into it first.
    int failure[2];
    if (pipe2(failure, O_CLOEXEC) != 0) return;
    const pid_t id = fork();
    if (id == 0) {
        if (PrepareChild(directory, outputFile, command.endsWithParent)) arguments.Execute();
        const int error = errno;
        _exit(write(failure[1], &error, sizeof error) > 0 ? 127 : 126);
    }
    close(failure[1]);
    int error = id < 0 ? errno : 0;
    while (read(failure[0], &error, sizeof error) < 0 && errno == EINTR) continue;
    close(failure[0]);

    if (error == 0) {
        m_id = id;
        return;
    }
    if (id > 0) waitpid(id, nullptr, 0);
    errno = error;
}

Process& Process::operator=(Process&& other) noexcept {
    Kill();
    m_id = std::exchange(other.m_id, 0);
    m_exitStatus = std::exchange(other.m_exitStatus, std::nullopt);
    return *this;
}

bool Process::IsRunning() {
    Reap(WNOHANG);
    return m_id != 0 && !m_exitStatus;
}

int Process::Wait() {
    Reap(0);
    return m_exitStatus.value_or(-1);
}

void Process::Stop() {
    SignalAndWait(SIGTERM);
}

void Process::Kill() {
    SignalAndWait(SIGKILL);
}

int Process::Detach() {
    if (IsRunning()) std::thread([id = m_id] { waitpid(id, nullptr, 0); }).detach();
    return std::exchange(m_id, 0);
}

void Process::Reap(int options) {
    if (m_id == 0 || m_exitStatus) return;
    int status = 0;
    pid_t result;
    while ((result = waitpid(m_id, &status, options)) < 0 && errno == EINTR) continue;
    if (result < 0) m_exitStatus = -1;
    if (result > 0) m_exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void Process::SignalAndWait(int signal) {
    if (!IsRunning()) return;
    kill(m_id, signal);
    Wait();
}

void ReplaceProcess(std::string_view program, const std::vector<std::string>& arguments) {
    std::fflush(nullptr);
    ArgumentVector(program, arguments).Execute();
}

std::string FindProgram(std::string_view name) {
    const char* variable = std::getenv("PATH");
    const std::string folders = Utf8ToName(variable ? variable : "/usr/bin:/bin");
    for (std::string_view folder : gbk::Split(folders, ":")) {
        const std::string path = std::string(folder) + '/' + std::string(name);
        if (!folder.empty() && IsFile(path) && access(NativePath(path).c_str(), X_OK) == 0) return path;
    }
    return {};
}

bool OpenOnDesktop(std::string_view target) {
    if (target.empty()) return false;
    // The opener would take a leading dash for an option.
    const std::string argument = (target.starts_with('-') ? "./" : "") + std::string(target);
    Process opener({.program = FindProgram("xdg-open"), .arguments = {argument}});
    return opener && opener.Detach() != 0;
}

int ProcessId() {
    return getpid();
}

std::string ProgramPath() {
    std::error_code error;
    return Utf8ToName(std::filesystem::read_symlink("/proc/self/exe", error).native());
}

}  // namespace platform
