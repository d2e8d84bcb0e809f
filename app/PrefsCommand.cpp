/*
 * Checks the words of a preferences command in full and only then touches the store.
 * RunPrefsCommand picks one of four small handlers, and each returns the exit status that is
 * passed straight back. A typed value is tried as an int, then as a float, and otherwise kept as
 * text. Values go to the output stream and complaints to the error stream, so a script can read
 * the first without filtering.
 */
#include "app/PrefsCommand.h"

#include "framework/shop/ShopItemData.h"
#include "framework/storage/KnownPreferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace brawl {
namespace {

constexpr std::string_view k_Usage = "usage: brawl prefs list | get KEY | set KEY VALUE | reset";

// Returns the status itself, so a caller can complain and leave in one statement.
int WrongUse(std::ostream& err, std::string_view problem) {
    err << "brawl prefs: " << problem << " (" << k_Usage << ")\n";
    return 2;
}

// The whole text or nothing; a leading '+' is allowed, as people write it.
template <typename T>
bool ParseWhole(std::string_view text, T& value) {
    // std::from_chars takes no leading plus, so "+5" is cut to "5". "+-5" keeps its plus and fails
    // instead of being read as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use: "12abc" gives 12 with the end at 'a',
    // and only this comparison rejects it.
    return error == std::errc() && end == text.data() + text.size();
}

// Digits with an optional sign: a whole number, whatever its size.
bool LooksWhole(std::string_view text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The game reads these keys as whole numbers only: anything else would read as their default.
bool HoldsWholeNumbers(std::string_view key) {
    using CopperleafSDK::Shop::ShopItemData;
    return CopperleafSDK::KnownPreferences::Find(key) || key.starts_with(ShopItemData::k_OwnedKeyPrefix) ||
           key.starts_with(ShopItemData::k_WatchedAdsKeyPrefix);
}

// The int comes first because "5" would parse as a float too. "1.5" stops the int at the point and
// becomes a float, "1e3" becomes the float 1000, and "12abc" stays text. Whole numbers too big for
// an int would land in the float branch, so RunPrefsCommand turns them away beforehand.
engine::PreferenceValue ParseValue(const std::string& text) {
    int number = 0;
    if (ParseWhole(text, number)) return number;
    // "inf" and "nan" stay text: a stored preference is a finite number or words.
    float real = 0.0f;
    if (ParseWhole(text, real) && std::isfinite(real)) return real;
    return text;
}

// Floats always show a point or an exponent, so what list prints reads back as the same kind.
std::string FormatValue(const engine::PreferenceValue& value) {
    if (const int* number = std::get_if<int>(&value)) return fmt::format("{}", *number);
    if (const float* real = std::get_if<float>(&value)) {
        std::string text = fmt::format("{}", *real);
        // A float printed as "2" would be read back as an int, so it becomes "2.0"; "1e+20"
        // already has its exponent. The finite check keeps "inf" from turning into "inf.0".
        if (std::isfinite(*real) && text.find_first_of(".e") == std::string::npos) text += ".0";
        return text;
    }
    return std::get<std::string>(value);
}

std::string FormatStored(const engine::PreferenceStore& store, const std::string& key) {
    const std::optional<engine::PreferenceValue> value = store.Find(key);
    // A key can be present while Find yields no value, so the listing shows a placeholder instead
    // of dereferencing an empty optional.
    return value ? FormatValue(*value) : "(not an int, float or text)";
}

int List(engine::PreferenceStore& store, std::ostream& out) {
    for (const std::string& key : store.Keys()) out << key << " = " << FormatStored(store, key) << '\n';
    return 0;
}

int Get(engine::PreferenceStore& store, const std::string& key, std::ostream& out, std::ostream& err) {
    if (!store.HasKey(key)) {
        // A known key that is not stored still succeeds: the bare default goes to out and the
        // explanation to err.
        if (const CopperleafSDK::KnownPreference* known = CopperleafSDK::KnownPreferences::Find(key)) {
            out << known->Default << '\n';
            err << "brawl prefs: \"" << key << "\" is not stored; " << known->Default << " is its default\n";
            return 0;
        }
        err << "brawl prefs: no key \"" << key << "\"\n";
        return 1;
    }
    out << FormatStored(store, key) << '\n';
    return 0;
}

int Set(engine::PreferenceStore& store, const std::string& key, const std::string& text, std::ostream& err) {
    if (!store.Set(key, ParseValue(text))) {
        err << "brawl prefs: could not save \"" << key << "\"\n";
        return 1;
    }
    return 0;
}

int Reset(engine::PreferenceStore& store, std::ostream& err) {
    if (!store.DeleteAll()) {
        err << "brawl prefs: could not delete the saved data\n";
        return 1;
    }
    return 0;
}

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& args, engine::PreferenceStore& store, std::ostream& out,
                    std::ostream& err) {
    if (args.empty()) return WrongUse(err, "missing a command");
    const std::string& verb = args[0];
    const std::size_t words = args.size() - 1;

    std::size_t expected = 0;
    if (verb == "list" || verb == "reset") {
        expected = 0;
    } else if (verb == "get") {
        expected = 1;
    } else if (verb == "set") {
        expected = 2;
    } else {
        return WrongUse(err, fmt::format("unknown command \"{}\"", verb));
    }
    if (words < expected) {
        const char* missing = words == 0 ? (expected == 2 ? "KEY and VALUE" : "KEY") : "VALUE";
        return WrongUse(err, fmt::format("{} needs {}", verb, missing));
    }
    // For "get a b" one word is expected, so args[2], "b", is the first surplus one. Having more
    // words than expected guarantees that the index exists.
    if (words > expected) return WrongUse(err, fmt::format("too many words for {}: \"{}\"", verb, args[expected + 1]));
    if (expected > 0 && args[1].empty()) return WrongUse(err, "KEY must not be empty");

    // Stored as a float it would come back rounded, a different number.
    if (verb == "set" && LooksWhole(args[2])) {
        // The number itself is thrown away, since Set parses the text again; this only tests the
        // range. 2147483647 passes and 2147483648 is refused.
        int number = 0;
        if (!ParseWhole(std::string_view(args[2]), number)) {
            return WrongUse(err, fmt::format("VALUE {} is a whole number outside the 32-bit range ({} to {})", args[2],
                                             std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        }
    }
    // Whole values have passed the range check above, so this stops the likes of "1.5" or "yes"
    // for such keys.
    if (verb == "set" && !LooksWhole(args[2]) && HoldsWholeNumbers(args[1])) {
        return WrongUse(err, fmt::format("\"{}\" holds a whole number; VALUE {} is not one", args[1], args[2]));
    }
    if (verb == "list") return List(store, out);
    if (verb == "reset") return Reset(store, err);
    if (verb == "get") return Get(store, args[1], out, err);
    return Set(store, args[1], args[2], err);
}

}  // namespace brawl
