// Keeps the game library non-empty while its folders fill up.
namespace trotvale {
const char* Version() {
    return "0.1.0";
}
} // namespace trotvale
