// The browser build's stand-ins for C++20 library parts, checked against what the standard says
// (the same file built for the desktop checks the expectations against the system's library).
//   em++ -std=c++20 -isystem ../shim shim_test.cpp && node a.out.js
#include <charconv>
#include <coroutine>
#include <cstdio>
#include <cstring>
#include <memory_resource>
#include <source_location>
#include <string>
#include <system_error>

static int failures = 0;
static int passes = 0;

// Counts and goes on after a failure, so one run shows every mismatch; main turns the count into
// the exit code.
static void Expect(bool ok, const std::string& what) {
    if (ok) {
        ++passes;
    } else {
        ++failures;
        std::printf("FAIL %s\n", what.c_str());
    }
}

// One input with its expected result. Consumed counts the characters read from the start, and
// Value matters only when no error is expected.
struct Parse {
    const char* Text;
    std::errc Error;
    int Consumed;
    double Value;
};

static void FromChars() {
    // The longest valid beginning is read: "3e" stops after 1 character, as an exponent needs
    // digits, and "0x10" reads just the 0. A leading plus or space is refused with nothing
    // consumed, while "1e999" is consumed whole although it does not fit a double.
    const Parse cases[] = {
        {"1.5", std::errc{}, 3, 1.5},
        {"-0.25x", std::errc{}, 5, -0.25},
        {"3e2", std::errc{}, 3, 300.0},
        {"3e", std::errc{}, 1, 3.0},
        {"3e+", std::errc{}, 1, 3.0},
        {".5", std::errc{}, 2, 0.5},
        {"5.", std::errc{}, 2, 5.0},
        {"0x10", std::errc{}, 1, 0.0},
        {"inf", std::errc{}, 3, __builtin_inf()},
        {"-Infinity", std::errc{}, 9, -__builtin_inf()},
        {"+1", std::errc::invalid_argument, 0, 0.0},
        {" 1", std::errc::invalid_argument, 0, 0.0},
        {"", std::errc::invalid_argument, 0, 0.0},
        {".", std::errc::invalid_argument, 0, 0.0},
        {"-", std::errc::invalid_argument, 0, 0.0},
        {"1e999", std::errc::result_out_of_range, 5, 0.0},
    };
    for (const Parse& c : cases) {
        double value = 0.0;
        const auto [end, error] = std::from_chars(c.Text, c.Text + std::strlen(c.Text), value);
        const bool valueOk = c.Error != std::errc{} || value == c.Value;
        Expect(error == c.Error && end - c.Text == c.Consumed && valueOk,
               std::string("from_chars(\"") + c.Text + "\") gave " + std::to_string(end - c.Text) + " chars, " +
                   std::to_string(value));
    }
    float single = 0.0f;
    const char* nan = "nan";
    // NaN is the only value unequal to itself, so the comparison proves that one was stored.
    Expect(std::from_chars(nan, nan + 3, single).ec == std::errc{} && single != single, "from_chars(\"nan\") as float");
    const char* tenth = "0.1";
    Expect(std::from_chars(tenth, tenth + 3, single).ec == std::errc{} && single == 0.1f, "from_chars(\"0.1\") as float");
}

// Without a precision, to_chars gives the fewest digits that read back as the same double, hence
// 17 of them for 0.1 + 0.2. Near 9e15 doubles are 1 apart, so the literal 8999999999999999.5 is
// already 9000000000000000 before the call.
static void ToCharsFixed() {
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {100.0, "100"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {123.456, "123.456"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-7, "0.0000001"},
        {1e21, "1000000000000000000000"},
        {8999999999999999.5, "9000000000000000"},
        {1234.005, "1234.005"},
    };
    for (const auto& c : cases) {
        char buffer[400];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, c.Value, std::chars_format::fixed);
        // to_chars writes no terminating zero, so the text is taken from the returned end.
        const std::string got(buffer, end);
        Expect(error == std::errc{} && got == c.Text, std::string("to_chars fixed ") + c.Text + " gave " + got);
    }
    // "123.5" needs five characters, and there is room for three.
    char small[3];
    Expect(std::to_chars(small, small + sizeof small, 123.5, std::chars_format::fixed).ec == std::errc::value_too_large,
           "to_chars into too small a buffer");
    char wide[400];
    const auto tiny = std::to_chars(wide, wide + sizeof wide, 5e-324, std::chars_format::fixed);
    // "0.", 323 zeros and a 5 make 326 characters, the last at index 325.
    Expect(tiny.ec == std::errc{} && tiny.ptr - wide == 326 && wide[325] == '5', "to_chars fixed of the smallest subnormal");
}

// The smallest coroutine type that can yield. It has no destructor, so whoever holds it must
// destroy the handle.
struct Task {
    struct promise_type {
        int Value = 0;
        Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stopping at the end keeps the frame alive, which done() and the destroy() by hand both
        // need.
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(int v) {
            Value = v;
            return {};
        }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> Handle;
};

static Task Count() {
    for (int i = 1; i <= 3; ++i) co_yield i;
}

static void Coroutines() {
    Task task = Count();
    int sum = 0;
    // The first resume runs to the first yield, because the coroutine starts suspended. The fourth
    // runs off the end, and done() ends the loop before the last value is added twice.
    for (task.Handle.resume(); !task.Handle.done(); task.Handle.resume()) sum += task.Handle.promise().Value;
    task.Handle.destroy();
    Expect(sum == 6, "a coroutine yields 1, 2, 3 and ends");
}

// A default argument is evaluated where the call is written, so the location is the caller's, not
// this function's.
static std::string Caller(std::source_location where = std::source_location::current()) {
    return where.function_name();
}

static void SourceLocation() {
    const std::string name = Caller();
    // Searched rather than compared, since compilers spell function_name differently, some with
    // the whole signature.
    Expect(name.find("SourceLocation") != std::string::npos, "source_location names its caller: " + name);
    Expect(std::source_location::current().line() == __LINE__, "source_location gives its line");
}

static void MemoryResource() {
    // Declared before the vector so that it is destroyed after it; the vector gives its memory
    // back to the pool.
    std::pmr::unsynchronized_pool_resource pool;
    std::pmr::vector<double> values(&pool);
    for (int i = 0; i < 1000; ++i) values.push_back(i);
    Expect(values.get_allocator().resource() == &pool && values[999] == 999.0, "a vector allocates from its resource");
    const std::pmr::vector<double> copy = values;
    // Copying does not pass the resource on, so the copy does not depend on the pool's lifetime.
    Expect(copy.get_allocator().resource() == std::pmr::get_default_resource() && copy.size() == 1000,
           "a copied vector takes the default resource");
    void* aligned = pool.allocate(64, 64);
    Expect(reinterpret_cast<std::uintptr_t>(aligned) % 64 == 0, "a block has the alignment asked for");
    // Size and alignment must be the ones given to allocate.
    pool.deallocate(aligned, 64, 64);
}

int main() {
    FromChars();
    ToCharsFixed();
    Coroutines();
    SourceLocation();
    MemoryResource();
    std::printf("%d passed, %d failed\n", passes, failures);
    return failures == 0 ? 0 : 1;
}
