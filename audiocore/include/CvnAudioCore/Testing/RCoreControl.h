#pragma once
// The core's control interface, for tests and the host's "core ..." commands: it changes the core
// as the driver and the service would, and reports what the panel asked of the core.
//
// Paths name a core object and optionally one of its members, by the members' own names:
//   core                       the RAudioCore instance (core.RestoreDefaults names its method)
//   skin, app, driver, apo, power, system, service, platform, jackinfo
//                              the objects RAudioCore hands out (Skin, AppInformation, ...)
//   device[KEY]                an endpoint by sEndpointId or Name, present or not
//   jack[KEY]                  a jack by its scenario id or JackName
// followed by .Member for a member, .Member.Member for a member of an object-valued member, and
// .Member[N] for the N-th item of a vector (device[Speakers].AAPathVector[0].Volume, or a string of
// a list of strings). The statics
// of a class are Class::Member (RMultiLanguage::GetString, RAudioCore::Startup).
#include "CvnAudioCore/Support.h"

namespace CvnAudioCore::Testing {

using StringList = ref<Windows::Foundation::Collections::IVector<String>>;

struct RCoreControl : virtual Platform::Object {
    CVN_TYPE("CvnAudioCore.Testing.RCoreControl")

    // Replaces the whole core state with a scenario: "desktop" is built in; another plain name is
    // scenarios/NAME.json beside the library; anything else is a file path. A malformed scenario
    // raises InvalidArgumentException whose message names the file, the place in it and the
    // reason, and leaves the current state as it was. Clears the journal and the failures.
    virtual void LoadScenario(String nameOrPath) = 0;
    // The same from JSON text; source names it in error messages.
    virtual void LoadScenarioText(String json, String source) = 0;
    virtual String ScenarioName() = 0;

    // A member's current value (boxed, or the object), read as the driver would: no failure
    // injection, no journal entry.
    virtual ref<Platform::Object> GetValue(String path) = 0;
    virtual String GetText(String path) = 0;
    // Changes a member as the driver would, read-only members included: the value must be boxed as
    // exactly the member's type (or given as text, parsed by that type). A change raises the
    // member's notification and whatever follows from it; an equal value raises nothing.
    virtual void SetValue(String path, ref<Platform::Object> value) = 0;
    virtual void SetText(String path, String text) = 0;
    // Raises PropertyChanged without a change: with the member's name, or with an empty name when
    // the path names an object.
    virtual void RaisePropertyChanged(String path) = 0;
    // "Name: Type = value" for every member of the object at the path, in declaration order.
    virtual StringList Describe(String path) = 0;
    // The words a path begins with (core, skin, ..., device[KEY], jack[KEY], Class::Member).
    virtual StringList Roots() = 0;

    // An endpoint described as one entry of a scenario's "devices"; it appears on the UI thread,
    // then the device-changed event follows. Returns its endpoint id.
    virtual String AddDevice(String json) = 0;
    virtual void RemoveDevice(String key) = 0;
    // Plugs or unplugs a jack: the jack's IsPlugged changes, the endpoints on that jack appear
    // (marked IsNewJackDevice) or go, then the jack-changed and device-changed events follow.
    virtual void PlugJack(String key, bool plugged) = 0;

    // Service events. With RaiseOnCoreThread they are raised on the core's own thread, else on the
    // caller's. Volume events (a driver change of an endpoint's Volume or Mute) follow the same rule.
    virtual bool RaiseOnCoreThread() = 0;
    virtual void RaiseOnCoreThread(bool value) = 0;
    // The service connection goes away (RpcOnSuspending) or comes back (RpcOnResuming).
    virtual void SuspendService() = 0;
    virtual void ResumeService() = 0;
    virtual void RaiseServiceChanged(String text, int32_t command, int32_t value) = 0;
    // Returns once everything queued on the core's thread has run.
    virtual void WaitForCoreThread() = 0;

    // Makes the member or method at the path fail with the code (getter and setter alike) until
    // cleared with 0.
    virtual void Fail(String path, HRESULT code) = 0;
    virtual void ClearFailures() = 0;

    // Makes the method at the path, one that answers a value, answer this one (text read by the
    // answer's type: "1", "true", a JSON array for a list) in place of its own, until cleared; the
    // method's own work does not run meanwhile. Calls stay journaled and failable. A new scenario
    // clears every answer.
    virtual void SetAnswer(String path, String text) = 0;
    virtual void ClearAnswer(String path) = 0;

    // The setter and method calls made on the core through its interfaces since the last call,
    // oldest first, the most recent 10000 at most ("device[Speakers].Volume = 0.5",
    // "core.RestoreDefaults()").
    virtual StringList TakeJournal() = 0;
    // The members whose getters the panel read through the core's interfaces since the last call,
    // each once, in the order first read ("device[Speakers].Volume"). Reads are recorded from the
    // first call on; that call answers an empty list.
    virtual StringList TakeReads() = 0;

    // The one control object of the process.
    static ref<RCoreControl> Get() {
        return Windows::Foundation::RoActivateInstance(L"CvnAudioCore.Testing.RCoreControl").as<RCoreControl>();
    }
};

} // namespace CvnAudioCore::Testing
