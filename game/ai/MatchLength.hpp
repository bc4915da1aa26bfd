#pragma once
// The race distance of the chosen level (its sMatchLength), read where the push rhythm needs it.
namespace ai_match {
float MatchLength();
}
