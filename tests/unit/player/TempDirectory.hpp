/*
 * Gives a test a directory of its own for as long as the object lives, with helpers that read and
 * write whole files as unchanged bytes.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdlib.h>
#include <string>

// A fresh directory under /tmp, removed with everything in it at the end of the test.
class TempDirectory {
public:
    TempDirectory() {
        char pattern[] = "/tmp/thornvale-test-XXXXXX";
        // mkdtemp writes the final name over the X's, so the pattern must be a writable array. If
        // it fails, the path stays empty and the destructor removes nothing.
        _path = ::mkdtemp(pattern) ? pattern : "";
    }
    ~TempDirectory() {
        // With an error code remove_all reports a failed removal without throwing, which a
        // destructor must not do.
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the directory while the first object still uses it.
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    std::string File(const std::string& name) const { return _path + "/" + name; }
    const std::string& Path() const { return _path; }

    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Write(const std::string& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static bool Exists(const std::string& file) { return std::filesystem::exists(file); }

private:
    std::string _path;
};
