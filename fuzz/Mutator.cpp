/*
 * Builds an input by copying a random seed text and running one to eight random edits over it. The
 * choices come from one generator through Below, so the same seed, the same lists and the same
 * number of earlier Next calls give the same text again.
 */
#include "fuzz/Mutator.h"

#include <algorithm>

namespace brawl_fuzz {

Mutator::Mutator(std::uint64_t seed, std::vector<std::string> seeds, std::vector<std::string> tokens)
    : m_Random(seed), m_Seeds(std::move(seeds)), m_Tokens(std::move(tokens)) {}

std::size_t Mutator::Below(std::size_t bound) {
    // An empty range gives 0 and draws nothing, which also keeps the modulo away from zero.
    return bound == 0 ? 0 : static_cast<std::size_t>(m_Random() % bound);
}

std::string Mutator::Next() {
    std::string text = m_Seeds.empty() ? std::string() : m_Seeds[Below(m_Seeds.size())];
    const std::size_t rounds = 1 + Below(8);
    for (std::size_t i = 0; i < rounds; ++i) MutateOnce(text);
    return text;
}

void Mutator::MutateOnce(std::string& text) {
    // The end of the text counts as a place too, so insertions can append; the cases that need an
    // existing byte guard against it.
    const std::size_t at = Below(text.size() + 1);
    switch (Below(7)) {
        case 0:  // flip a byte
            // The mask is 1 to 255, never 0, so the byte really changes.
            if (!text.empty()) text[std::min(at, text.size() - 1)] ^= static_cast<char>(1 + Below(255));
            break;
        case 1:  // insert a random byte
            text.insert(at, 1, static_cast<char>(Below(256)));
            break;
        case 2:  // cut a stretch
            text.erase(at, Below(64));
            break;
        case 3:  // repeat a stretch
            if (at < text.size()) {
                const std::string piece = text.substr(at, 1 + Below(32));
                text.insert(at, piece.size() * (1 + Below(4)) <= 4096 ? piece : std::string());
            }
            break;
        case 4:  // a troublesome token
            if (!m_Tokens.empty()) text.insert(at, m_Tokens[Below(m_Tokens.size())]);
            break;
        case 5: {  // brackets deeper than any reader allows, sometimes closed
            const std::size_t depth = 200 + Below(20000);
            const char open = Below(2) == 0 ? '[' : '{';
            std::string deep(depth, open);
            // One closer for each opener makes the nesting balanced; without them the text ends or
            // goes on inside it.
            if (Below(2) == 0) deep += std::string(depth, open == '[' ? ']' : '}');
            text.insert(at, deep);
            break;
        }
        default: {  // splice in part of another seed
            if (m_Seeds.empty()) break;
            const std::string& other = m_Seeds[Below(m_Seeds.size())];
            // An empty seed gives 0, which substr accepts; otherwise the start lies inside the
            // seed and substr clips the length at its end.
            const std::size_t from = Below(other.size());
            text.insert(at, other.substr(from, Below(256)));
            break;
        }
    }
}

}  // namespace brawl_fuzz
