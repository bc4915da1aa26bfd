#pragma once
// One row of a loader's screen table: where a screen's layout lies, what its object is called, and
// what closing it does.
enum class EuClosePolicy {
    Hide,              // kept hidden with its state, shown again as it was
    Destroy,           // destroyed, and the assets nothing uses any more are freed
    DestroyKeepAssets, // destroyed, nothing unloaded
    DestroySmallPhone, // destroyed on a small phone, hidden elsewhere
};

struct ScreenRow {
    const char* path; // resource path of the layout ("UI/MainUI")
    const char* name; // name given to the created object ("MainUI")
    EuClosePolicy close;
    // The registered screen class put on the layout's root when it is built, unless the root already
    // carries a screen (none: a bare picture).
    const char* screen = nullptr;
};
