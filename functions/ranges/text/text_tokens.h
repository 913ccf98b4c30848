// Tokens of a text cut at a separator (a whole text, matched character for character), and a test
// whether any character of one text occurs in another.
//
// Options are read for two letters: "d" drops the empty token where a separator follows the
// token's start directly, uncounted; "e" counts the rest of the text after the last separator as a
// token (and empty tokens beyond it). Without "e" the text after the last separator is not a token.
#pragma once

#include <string>

// The token-th token (from 1), or the text "not found" when the text runs out of separators
// first (without "e"). An empty text, an empty separator or a token number below 1 give the empty
// text.
std::string GetToken(const std::string& text, const std::string& separator, const int& tokenNumber,
                     const std::string& options);
// Tokens first to first + furtherTokens joined by the separator, stopping at the first token
// not found.
std::string GetTokens(const std::string& text, const std::string& separator, const int& firstToken,
                      const int& furtherTokens, const std::string& options);
// StringAnyCharIn, traced.
bool InString(const std::string& text, const std::string& characters);
// True when one of the characters (up to a zero character or the 16383rd) occurs in the text.
bool StringAnyCharIn(const std::string& text, const std::string& characters);

// The text that stands for a token beyond the separators.
inline constexpr const char tokenNotFound[] = "not found";
