#pragma once
// The activity on Android, reached through JNI. Built only by the Android build (NDK); on every other
// platform this header is empty.
#ifdef __ANDROID__

#include "platform/IAndroidActivity.hpp"

#include <jni.h>
#include <memory>

class PlatformMessageQueue;

class JniAndroidActivity : public IAndroidActivity {
public:
    // Java class of the engine's player, whose static field `currentActivity` holds the activity, and
    // which declares `static native void nativeSendMessage(String object, String method, String arg)`.
    static constexpr const char* PLAYER_CLASS = "org/trotvale/engine/GamePlayer";

    // Called once by the Android start-up (JNI_OnLoad of the app), with the player class found on the
    // Java side's class loader: FindClass from a native thread sees only system classes.
    static void SetJavaVM(JavaVM* vm, jclass playerClass);
    // Where the activity's messages wait for the main thread: the bridge service's queue, set while the
    // service exists (null drops them).
    static void SetMessageQueue(PlatformMessageQueue* queue);
    // The activity the player class holds now; none when the VM or the field is not available.
    static std::shared_ptr<IAndroidActivity> FetchCurrent();

    explicit JniAndroidActivity(jobject activity);
    ~JniAndroidActivity() override;
    JniAndroidActivity(const JniAndroidActivity&) = delete;
    JniAndroidActivity& operator=(const JniAndroidActivity&) = delete;

    void CallVoid(std::string_view method, const ActivityArgs& args) override;
    bool CallBool(std::string_view method, const ActivityArgs& args) override;
    int CallInt(std::string_view method, const ActivityArgs& args) override;
    int64_t CallLong(std::string_view method, const ActivityArgs& args) override;
    float CallFloat(std::string_view method, const ActivityArgs& args) override;

private:
    jobject m_activity = nullptr; // global reference
};

#endif // __ANDROID__
