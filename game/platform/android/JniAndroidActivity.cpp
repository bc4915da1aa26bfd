// The JNI side of the platform bridge. Compiled only for Android.
#ifdef __ANDROID__

#include "platform/android/JniAndroidActivity.hpp"

#include "platform/Platform.hpp"
#include "platform/PlatformMessageQueue.hpp"

#include <atomic>
#include <string>
#include <vector>

namespace {

// Null until SetJavaVM runs; until then Env gives null and calls return their fallbacks.
JavaVM* g_vm = nullptr;
// Java calls nativeSendMessage with no context of ours, on its own threads: the one queue it reaches is
// published here by the bridge service.
std::atomic<PlatformMessageQueue*> g_messages{nullptr};
jclass g_playerClass = nullptr; // global reference

// The env of the calling thread, attaching it when needed (the game's main thread is a native one).
JNIEnv* Env() {
    if (!g_vm) return nullptr;
    JNIEnv* env = nullptr;
    // A JNIEnv belongs to one thread, so it is asked for on each use and must not be cached. A
    // thread attached below is found here next time.
    if (g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    if (g_vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    return env;
}

// A Java exception must never cross into the game: it is cleared and the call gives its default.
bool Failed(JNIEnv* env) {
    // Most JNI functions must not be called while an exception is pending, so this has to follow
    // each call that may throw.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

std::string ToString(JNIEnv* env, jstring s) {
    if (!s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (!chars) return {};
    // Copied before the release, after which chars is no longer valid.
    std::string out(chars);
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

// The JNI signature follows from the argument types and the result letter.
struct PreparedCall {
    std::string signature;
    std::vector<jvalue> values;
    // The string references that values also holds, listed so that Call can delete them once the
    // Java method has returned.
    std::vector<jobject> locals;
};

// Builds signature and values in one pass so that they stay in step: one int with result 'V' gives
// "(I)V", and no arguments with 'Z' gives "()Z".
PreparedCall Prepare(JNIEnv* env, const ActivityArgs& args, char result) {
    PreparedCall call;
    call.signature = "(";
    for (const auto& arg : args) {
        jvalue v{};
        if (const bool* b = std::get_if<bool>(&arg)) {
            call.signature += 'Z';
            v.z = *b ? JNI_TRUE : JNI_FALSE;
        } else if (const int* i = std::get_if<int>(&arg)) {
            call.signature += 'I';
            v.i = *i;
        } else if (const int64_t* l = std::get_if<int64_t>(&arg)) {
            call.signature += 'J';
            v.j = *l;
        } else {
            // Reached only by std::string, the last alternative of ActivityArg. A type added there
            // needs its own branch above, or std::get throws here.
            call.signature += "Ljava/lang/String;";
            jstring s = env->NewStringUTF(std::get<std::string>(arg).c_str());
            v.l = s;
            call.locals.push_back(s);
        }
        call.values.push_back(v);
    }
    call.signature += ')';
    call.signature += result;
    return call;
}

// The fallback is returned when there is no env or activity, when the method is not found, and
// when the Java code throws.
template <typename T, typename Invoke>
T Call(jobject activity, std::string_view method, const ActivityArgs& args, char result, T fallback,
       Invoke invoke) {
    JNIEnv* env = Env();
    if (!env || !activity) return fallback;
    PreparedCall call = Prepare(env, args, result);
    T answer = fallback;
    jclass cls = env->GetObjectClass(activity);
    // The copy supplies the terminating zero, which a string_view does not promise.
    jmethodID id = env->GetMethodID(cls, std::string(method).c_str(), call.signature.c_str());
    // A failed lookup leaves an exception pending, so Failed runs first to clear it, even when id
    // is null.
    if (!Failed(env) && id) {
        answer = invoke(env, activity, id, call.values.data());
        // After an exception the returned value means nothing.
        if (Failed(env)) answer = fallback;
    }
    // A native thread that never returns to Java does not get its local references freed for it,
    // so without these deletes they would pile up with every call.
    for (jobject local : call.locals)
        env->DeleteLocalRef(local);
    env->DeleteLocalRef(cls);
    return answer;
}

} // namespace

void JniAndroidActivity::SetJavaVM(JavaVM* vm, jclass playerClass) {
    // Must be set before Env, which reads it.
    g_vm = vm;
    JNIEnv* env = Env();
    if (!env || !playerClass) return;
    if (g_playerClass) env->DeleteGlobalRef(g_playerClass);
    // The class passed in may be only a local reference, which ends with the native call that
    // received it; FetchCurrent needs the class later.
    g_playerClass = static_cast<jclass>(env->NewGlobalRef(playerClass));
}

std::shared_ptr<IAndroidActivity> JniAndroidActivity::FetchCurrent() {
    JNIEnv* env = Env();
    if (!env || !g_playerClass) return nullptr;
    jfieldID field = env->GetStaticFieldID(g_playerClass, "currentActivity", "Landroid/app/Activity;");
    if (Failed(env) || !field) return nullptr;
    jobject activity = env->GetStaticObjectField(g_playerClass, field);
    // The field is null while Java has no current activity; the caller then gets no bridge at all.
    if (Failed(env) || !activity) return nullptr;
    auto bridge = std::make_shared<JniAndroidActivity>(activity);
    // The constructor has taken its own global reference, so the local one can go.
    env->DeleteLocalRef(activity);
    return bridge;
}

JniAndroidActivity::JniAndroidActivity(jobject activity) {
    // A local reference would be tied to this thread and call, while the object is kept and used
    // across frames.
    if (JNIEnv* env = Env()) m_activity = env->NewGlobalRef(activity);
}

JniAndroidActivity::~JniAndroidActivity() {
    if (JNIEnv* env = Env(); env && m_activity) env->DeleteGlobalRef(m_activity);
}

void JniAndroidActivity::CallVoid(std::string_view method, const ActivityArgs& args) {
    // A void result cannot be stored in Call's answer, so an int stands in and the lambda returns
    // a dummy 0.
    Call<int>(m_activity, method, args, 'V', 0, [](JNIEnv* env, jobject o, jmethodID id, const jvalue* v) {
        env->CallVoidMethodA(o, id, v);
        return 0;
    });
}

bool JniAndroidActivity::CallBool(std::string_view method, const ActivityArgs& args) {
    return Call<bool>(m_activity, method, args, 'Z', false,
                      [](JNIEnv* env, jobject o, jmethodID id, const jvalue* v) {
                          return env->CallBooleanMethodA(o, id, v) == JNI_TRUE;
                      });
}

int JniAndroidActivity::CallInt(std::string_view method, const ActivityArgs& args) {
    return Call<int>(m_activity, method, args, 'I', 0,
                     [](JNIEnv* env, jobject o, jmethodID id, const jvalue* v) {
                         return static_cast<int>(env->CallIntMethodA(o, id, v));
                     });
}

int64_t JniAndroidActivity::CallLong(std::string_view method, const ActivityArgs& args) {
    return Call<int64_t>(m_activity, method, args, 'J', 0,
                         [](JNIEnv* env, jobject o, jmethodID id, const jvalue* v) {
                             return static_cast<int64_t>(env->CallLongMethodA(o, id, v));
                         });
}

float JniAndroidActivity::CallFloat(std::string_view method, const ActivityArgs& args) {
    return Call<float>(m_activity, method, args, 'F', 0.0f,
                       [](JNIEnv* env, jobject o, jmethodID id, const jvalue* v) {
                           return static_cast<float>(env->CallFloatMethodA(o, id, v));
                       });
}

void JniAndroidActivity::SetMessageQueue(PlatformMessageQueue* queue) {
    // Null withdraws the queue; messages that arrive afterwards are dropped.
    g_messages.store(queue);
}

// Messages from the activity, sent on its own thread: they wait in the queue for the main thread.
extern "C" JNIEXPORT void JNICALL Java_org_trotvale_engine_GamePlayer_nativeSendMessage(JNIEnv* env, jclass,
                                                                                        jstring object,
                                                                                        jstring method,
                                                                                        jstring argument) {
    // Messages addressed to another object name are ignored.
    if (ToString(env, object) != Platform::OBJECT_NAME) return;
    // The pointer is loaded once, so the test and the Post see the same value. A null Java
    // argument arrives as an empty string.
    if (auto* queue = g_messages.load()) queue->Post(ToString(env, method), ToString(env, argument));
}

#endif // __ANDROID__
