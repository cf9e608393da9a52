#include "frontend/compiler_fixture.h"

#include <algorithm>
#include <cerrno>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Short writes make for many calls, whatever the size of the compiler's buffers.
constexpr size_t kMaxBytesPerWrite = 200;

int g_nCalls = 0;
int g_nFailingCall = 0;

// Only the one call fails, so a failure that is overlooked does not come to light at the next.
bool FailsNow()
{
    if (++g_nCalls != g_nFailingCall)
        return false;
    errno = ENOSPC;
    return true;
}

// A script whose code does not compress much.
std::string MakeSource()
{
    std::minstd_rand random;
    std::string statements;
    for (int i = 0; i < 500; ++i)
        statements += "i = " + std::to_string(random()) + ";\n";
    return InBody(statements);
}

class WriteFailureTest : public CCompilerTest {
protected:
    std::string CompileFailing(int call)
    {
        g_nCalls = 0;
        g_nFailingCall = call;
        return Compile(MakeSource());
    }
};

TEST_F(WriteFailureTest, WhicheverCallFailsItIsReportedAndNoFileIsLeft)
{
    ASSERT_EQ(CompileFailing(0), "0 error(s), 0 warning(s)\n");
    const int calls = g_nCalls;
    ASSERT_GT(calls, 10);

    for (int call = 1; call <= calls; ++call) {
        EXPECT_EQ(CompileFailing(call), "s.oco(0) : error C0101: Cannot write file 's.oco'\n") << call;
        EXPECT_FALSE(std::filesystem::exists("s.oco")) << call;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            EXPECT_TRUE(entry.path().filename() == "s.oc" || entry.path().filename() == "messages") << call;
    }
}

} // namespace

extern "C" {

decltype(write) __real_write;
decltype(close) __real_close;

ssize_t __wrap_write(int file, const void* bytes, size_t count)
{
    return FailsNow() ? -1 : __real_write(file, bytes, std::min(count, kMaxBytesPerWrite));
}

// Some file systems report a lost write only on closing.
int __wrap_close(int file)
{
    const bool wasWritten = (fcntl(file, F_GETFL) & O_ACCMODE) != O_RDONLY;
    const int result = __real_close(file);
    return wasWritten && FailsNow() ? -1 : result;
}
}
