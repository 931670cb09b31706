#include "xaml/Media/Animation/Storyboard.h"

#include <cmath>
#include <cwctype>

#include "runtime/Color.h"
#include "runtime/Exception.h"
#include "xaml/Controls/UserControl.h"
#include "xaml/CoreDispatcher.h"
#include "xaml/Markup/XamlTypeRegistry.h"
#include "xaml/Markup/XamlValueConversion.h"

namespace Windows::UI::Xaml::Media::Animation {

using Platform::box;
using Platform::ref;
using Platform::String;
using Windows::Foundation::EventRegistrationToken;
using Windows::Foundation::TimeSpan;
using Windows::Foundation::Collections::Vector;

CVN_REGISTER_DP(Timeline, Duration, Xaml::Duration, box(Xaml::Duration{}), nullptr)
CVN_REGISTER_DP(Timeline, AutoReverse, bool, box(false), nullptr)
CVN_REGISTER_DP(Timeline, RepeatBehavior, Animation::RepeatBehavior, box(Animation::RepeatBehavior{}), nullptr)
CVN_REGISTER_DP(Timeline, FillBehavior, Animation::FillBehavior, box(Animation::FillBehavior::HoldEnd), nullptr)

CVN_EVENT_ACCESSORS(Timeline, Completed, CompletedHandler, completed_)
void Timeline::RaiseCompleted() {
    ref<Timeline> self(this);
    completed_.raise(ref<Platform::Object>(self), ref<Platform::Object>());
}
bool Timeline::RunsForever() const {
    return RepeatBehavior().Type == RepeatBehaviorType::Forever;
}

CVN_REGISTER_ATTACHED_DP(Storyboard, TargetName, String, nullptr, nullptr)
CVN_REGISTER_ATTACHED_DP(Storyboard, TargetProperty, String, nullptr, nullptr)

Storyboard::Storyboard()
    : children_(Platform::make<Vector<ref<Timeline>>>()) {}

bool Storyboard::RunsForever() const {
    if (Timeline::RunsForever()) return true;
    for (auto& c : children_->GetMany())
        if (c && c->RunsForever()) return true;
    return false;
}

namespace {
// The end of a storyboard's run, unless it was stopped, paused, begun again or dropped meanwhile.
std::function<void()> CompletionOf(Storyboard* storyboard, uint64_t run) {
    return [w = Platform::weak<Storyboard>(storyboard), run] {
        if (auto self = w.lock()) self->CompleteRun(run);
    };
}
} // namespace

void Storyboard::CompleteRun(uint64_t run) {
    if (run_ == run && state_ == ClockState::Active && !paused_) Complete();
}

void Storyboard::Begin() {
    CheckAccess();
    uint64_t run = ++run_;
    ++begins_;
    state_ = ClockState::Active;
    paused_ = false;
    if (RunsForever()) return;
    auto dispatcher = Dispatcher();
    if (!dispatcher || dispatcher->IsShutdown()) return;
    dispatcher->RunAsync(Core::CoreDispatcherPriority::Normal, CompletionOf(this, run));
}

void Storyboard::Complete() {
    state_ = FillBehavior() == FillBehavior::Stop ? ClockState::Stopped : ClockState::Filling;
    RaiseCompleted();
}

void Storyboard::Stop() {
    CheckAccess();
    ++run_;
    state_ = ClockState::Stopped;
    paused_ = false;
}

void Storyboard::Pause() {
    CheckAccess();
    if (state_ == ClockState::Active) paused_ = true;
}

void Storyboard::Resume() {
    CheckAccess();
    if (!paused_) return;
    paused_ = false;
    if (RunsForever()) return;
    uint64_t run = run_;
    if (auto dispatcher = Dispatcher(); dispatcher && !dispatcher->IsShutdown())
        dispatcher->RunAsync(Core::CoreDispatcherPriority::Normal, CompletionOf(this, run));
}

void Storyboard::SkipToFill() {
    CheckAccess();
    if (state_ == ClockState::Active) {
        ++run_;
        Complete();
    }
}

namespace {
const Interop::TypeName kNullableDouble{L"Windows.Foundation.IReference`1<Double>", Interop::TypeKind::Metadata};
const Interop::TypeName kNullableColor{L"Windows.Foundation.IReference`1<Windows.UI.Color>",
                                       Interop::TypeKind::Metadata};
ref<DependencyProperty> Nullable(const wchar_t* name, const Interop::TypeName& type, Interop::TypeName owner) {
    return DependencyProperty::Register(name, type, std::move(owner), PropertyMetadata::Create(nullptr));
}
template <class C> CreateDefaultValueCallback NewCollection() {
    return CreateDefaultValueCallback([] { return ref<Platform::Object>(Platform::make<C>()); });
}
} // namespace

ref<DependencyProperty> DoubleAnimation::FromProperty() {
    static const auto dp = Nullable(L"From", kNullableDouble, TypeNameOf<DoubleAnimation>());
    return dp;
}
ref<DependencyProperty> DoubleAnimation::ToProperty() {
    static const auto dp = Nullable(L"To", kNullableDouble, TypeNameOf<DoubleAnimation>());
    return dp;
}
ref<DependencyProperty> DoubleAnimation::ByProperty() {
    static const auto dp = Nullable(L"By", kNullableDouble, TypeNameOf<DoubleAnimation>());
    return dp;
}
CVN_REGISTER_DP(DoubleAnimation, EnableDependentAnimation, bool, box(false), nullptr)
ref<DependencyProperty> ColorAnimation::FromProperty() {
    static const auto dp = Nullable(L"From", kNullableColor, TypeNameOf<ColorAnimation>());
    return dp;
}
ref<DependencyProperty> ColorAnimation::ToProperty() {
    static const auto dp = Nullable(L"To", kNullableColor, TypeNameOf<ColorAnimation>());
    return dp;
}

CVN_REGISTER_DP(ObjectKeyFrame, KeyTime, Animation::KeyTime, box(Animation::KeyTime{}), nullptr)
CVN_REGISTER_DP(ObjectKeyFrame, Value, ref<Platform::Object>, nullptr, nullptr)
CVN_REGISTER_DP(DoubleKeyFrame, KeyTime, Animation::KeyTime, box(Animation::KeyTime{}), nullptr)
CVN_REGISTER_DP(DoubleKeyFrame, Value, double, box(0.0), nullptr)
CVN_REGISTER_DP(DoubleAnimationUsingKeyFrames, EnableDependentAnimation, bool, box(false), nullptr)

ObjectAnimationUsingKeyFrames::ObjectAnimationUsingKeyFrames()
    : frames_(Platform::make<Vector<ref<ObjectKeyFrame>>>()) {}
DoubleAnimationUsingKeyFrames::DoubleAnimationUsingKeyFrames()
    : frames_(Platform::make<Vector<ref<DoubleKeyFrame>>>()) {}

namespace {
// "[h:]m:s[.fraction]", as markup writes times ("0:0:0.5").
TimeSpan ParseTime(const String& text) {
    std::vector<double> parts;
    std::wstring_view t = text.View();
    size_t start = 0;
    for (size_t i = 0; i <= t.size(); ++i) {
        if (i == t.size() || t[i] == L':') {
            auto v = Markup::Details::ParseDouble(t.substr(start, i - start));
            if (!v || *v < 0) throw Platform::InvalidArgumentException(L"\"" + text + L"\" is not a time");
            parts.push_back(*v);
            start = i + 1;
        }
    }
    // A lone whole number counts days, as the platform reads it ("0" is no time at all).
    if (parts.size() == 1 && parts[0] <= 10675199 && parts[0] == std::floor(parts[0]) &&
        t.find_first_of(L".eE") == std::wstring_view::npos)
        return TimeSpan{static_cast<int64_t>(parts[0]) * 864000000000};
    if (parts.size() < 2 || parts.size() > 3)
        throw Platform::InvalidArgumentException(L"\"" + text + L"\" is not a time");
    double seconds = parts.back() + parts[parts.size() - 2] * 60 + (parts.size() == 3 ? parts[0] * 3600 : 0);
    return TimeSpan{static_cast<int64_t>(seconds * 1e7 + 0.5)};
}
} // namespace

} // namespace Windows::UI::Xaml::Media::Animation

namespace Windows::UI::Xaml {

using Platform::box;
using Platform::ref;
using Platform::String;
using Windows::Foundation::Collections::Vector;

CVN_REGISTER_DP(VisualState, Name, String, nullptr, nullptr)
CVN_REGISTER_DP(VisualState, Storyboard, ref<Media::Animation::Storyboard>, nullptr, nullptr)
CVN_REGISTER_DP(VisualTransition, From, String, nullptr, nullptr)
CVN_REGISTER_DP(VisualTransition, To, String, nullptr, nullptr)
CVN_REGISTER_DP(VisualTransition, GeneratedDuration, Xaml::Duration, box(Xaml::Duration{}), nullptr)
CVN_REGISTER_DP(VisualTransition, Storyboard, ref<Media::Animation::Storyboard>, nullptr, nullptr)
CVN_REGISTER_DP(VisualStateGroup, Name, String, nullptr, nullptr)

VisualStateGroup::VisualStateGroup()
    : states_(Platform::make<Vector<ref<VisualState>>>())
    , transitions_(Platform::make<Vector<ref<VisualTransition>>>()) {}

namespace {
ref<DependencyProperty> CurrentStateNameProperty() {
    static const auto dp = DependencyProperty::RegisterAttached(
        L"CurrentStateName", TypeNameOf<String>(), TypeNameOf<VisualStateManager>(), PropertyMetadata::Create(nullptr));
    return dp;
}

ref<VisualStateManager::GroupCollection> GroupsOf(const ref<Controls::Control>& control) {
    std::vector<ref<FrameworkElement>> places;
    if (control->HasAppliedTemplate() && control->VisualChildCount() > 0)
        if (auto root = control->VisualChild(0).try_as<FrameworkElement>()) places.push_back(root);
    if (auto uc = control.try_as<Controls::UserControl>())
        if (auto content = uc->Content().try_as<FrameworkElement>()) places.push_back(content);
    places.push_back(control);
    for (auto& p : places) {
        auto local = p->ReadLocalValue(VisualStateManager::VisualStateGroupsProperty());
        if (auto groups = local.try_as<VisualStateManager::GroupCollection>(); groups && groups->Size() > 0)
            return groups;
    }
    return nullptr;
}
} // namespace

ref<DependencyProperty> VisualStateManager::VisualStateGroupsProperty() {
    static const auto dp = DependencyProperty::RegisterAttached(
        L"VisualStateGroups", TypeNameOf<GroupCollection>(), TypeNameOf<VisualStateManager>(),
        PropertyMetadata::Create(Media::Animation::NewCollection<Vector<ref<VisualStateGroup>>>()));
    return dp;
}

ref<VisualStateManager::GroupCollection>
VisualStateManager::GetVisualStateGroups(const ref<FrameworkElement>& element) {
    if (!element) throw Platform::NullReferenceException(L"GetVisualStateGroups needs an element");
    auto groups = element->GetValue(VisualStateGroupsProperty()).as<GroupCollection>();
    // The per-element default becomes the element's own, so the groups added to it are found.
    if (DependencyProperty::IsUnset(element->ReadLocalValue(VisualStateGroupsProperty())))
        element->SetValue(VisualStateGroupsProperty(), ref<Platform::Object>(groups));
    return groups;
}

bool VisualStateManager::GoToState(const ref<Controls::Control>& control, const String& stateName, bool) {
    if (!control) throw Platform::NullReferenceException(L"GoToState needs a control");
    if (auto groups = GroupsOf(control)) {
        for (auto& g : groups->GetMany()) {
            for (auto& s : g->States()->GetMany()) {
                if (s->Name() != stateName) continue;
                g->current_ = s;
                control->SetValue(CurrentStateNameProperty(), box(stateName));
                if (auto sb = s->Storyboard()) sb->Begin();
                return true;
            }
        }
        return false;
    }
    control->SetValue(CurrentStateNameProperty(), box(stateName));
    return true;
}

String VisualStateManager::GetCurrentStateName(const ref<Controls::Control>& control) {
    if (!control) throw Platform::NullReferenceException(L"GetCurrentStateName needs a control");
    return Platform::unbox<String>(control->GetValue(CurrentStateNameProperty()));
}

namespace {
using namespace Media::Animation;

void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    r.RegisterConverter(L"Windows.Foundation.TimeSpan", [](const String& t) { return box(ParseTime(t)); });
    r.RegisterConverter(L"Windows.UI.Xaml.Media.Animation.KeyTime",
                        [](const String& t) { return box(KeyTime{ParseTime(t)}); });
    r.RegisterConverter(L"Windows.UI.Xaml.Duration", [](const String& t) {
        if (t == L"Automatic") return box(Duration{});
        if (t == L"Forever") return box(Duration{{}, DurationType::Forever});
        return box(Duration{ParseTime(t), DurationType::TimeSpan});
    });
    r.RegisterConverter(L"Windows.UI.Xaml.Media.Animation.RepeatBehavior", [](const String& t) {
        if (t == L"Forever") return box(RepeatBehavior{0, {}, RepeatBehaviorType::Forever});
        if (!t.IsEmpty() && t.View().back() == L'x') {
            auto n = Markup::Details::ParseDouble(t.View().substr(0, t.Length() - 1));
            if (!n || *n < 0) throw Platform::InvalidArgumentException(L"\"" + t + L"\" is not a repeat behaviour");
            return box(RepeatBehavior{*n, {}, RepeatBehaviorType::Count});
        }
        return box(RepeatBehavior{0, ParseTime(t), RepeatBehaviorType::Duration});
    });
    r.RegisterConverter(kNullableDouble.Name, [&r](const String& t) { return r.ConvertFromString(L"Double", t); });
    r.RegisterConverter(kNullableColor.Name,
                        [&r](const String& t) { return r.ConvertFromString(L"Windows.UI.Color", t); });
    r.RegisterEnum<FillBehavior>(L"Windows.UI.Xaml.Media.Animation.FillBehavior",
                                 {{L"HoldEnd", FillBehavior::HoldEnd}, {L"Stop", FillBehavior::Stop}});

    constexpr const wchar_t* kDependencyObject = L"Windows.UI.Xaml.DependencyObject";
    constexpr const wchar_t* kTimeline = L"Windows.UI.Xaml.Media.Animation.Timeline";
    r.Type<Timeline>(kTimeline, kDependencyObject)
        .NotCreatable()
        .Dps({Timeline::DurationProperty(), Timeline::AutoReverseProperty(), Timeline::RepeatBehaviorProperty(),
              Timeline::FillBehaviorProperty()})
        .Events({L"Completed"});
    r.Type<Storyboard>(L"Windows.UI.Xaml.Media.Animation.Storyboard", kTimeline)
        .Collection<Timeline>(L"Children", &Storyboard::Children)
        .Content(L"Children")
        .Attached({Storyboard::TargetNameProperty(), Storyboard::TargetPropertyProperty()});
    r.Type<DoubleAnimation>(L"Windows.UI.Xaml.Media.Animation.DoubleAnimation", kTimeline)
        .Dps({DoubleAnimation::FromProperty(), DoubleAnimation::ToProperty(), DoubleAnimation::ByProperty(),
              DoubleAnimation::EnableDependentAnimationProperty()});
    r.Type<ColorAnimation>(L"Windows.UI.Xaml.Media.Animation.ColorAnimation", kTimeline)
        .Dps({ColorAnimation::FromProperty(), ColorAnimation::ToProperty()});
    constexpr const wchar_t* kObjectKeyFrame = L"Windows.UI.Xaml.Media.Animation.ObjectKeyFrame";
    constexpr const wchar_t* kDoubleKeyFrame = L"Windows.UI.Xaml.Media.Animation.DoubleKeyFrame";
    r.Type<ObjectKeyFrame>(kObjectKeyFrame, kDependencyObject)
        .NotCreatable()
        .Dps({ObjectKeyFrame::KeyTimeProperty(), ObjectKeyFrame::ValueProperty()});
    r.Type<DiscreteObjectKeyFrame>(L"Windows.UI.Xaml.Media.Animation.DiscreteObjectKeyFrame", kObjectKeyFrame);
    r.Type<DoubleKeyFrame>(kDoubleKeyFrame, kDependencyObject)
        .NotCreatable()
        .Dps({DoubleKeyFrame::KeyTimeProperty(), DoubleKeyFrame::ValueProperty()});
    r.Type<LinearDoubleKeyFrame>(L"Windows.UI.Xaml.Media.Animation.LinearDoubleKeyFrame", kDoubleKeyFrame);
    r.Type<DiscreteDoubleKeyFrame>(L"Windows.UI.Xaml.Media.Animation.DiscreteDoubleKeyFrame", kDoubleKeyFrame);
    r.Type<EasingDoubleKeyFrame>(L"Windows.UI.Xaml.Media.Animation.EasingDoubleKeyFrame", kDoubleKeyFrame);
    r.Type<ObjectAnimationUsingKeyFrames>(L"Windows.UI.Xaml.Media.Animation.ObjectAnimationUsingKeyFrames", kTimeline)
        .Collection<ObjectKeyFrame>(L"KeyFrames", &ObjectAnimationUsingKeyFrames::KeyFrames)
        .Content(L"KeyFrames");
    r.Type<DoubleAnimationUsingKeyFrames>(L"Windows.UI.Xaml.Media.Animation.DoubleAnimationUsingKeyFrames", kTimeline)
        .Dps({DoubleAnimationUsingKeyFrames::EnableDependentAnimationProperty()})
        .Collection<DoubleKeyFrame>(L"KeyFrames", &DoubleAnimationUsingKeyFrames::KeyFrames)
        .Content(L"KeyFrames");

    r.Type<VisualState>(L"Windows.UI.Xaml.VisualState", kDependencyObject)
        .Dps({VisualState::NameProperty(), VisualState::StoryboardProperty()})
        .Content(L"Storyboard");
    r.Type<VisualTransition>(L"Windows.UI.Xaml.VisualTransition", kDependencyObject)
        .Dps({VisualTransition::FromProperty(), VisualTransition::ToProperty(),
              VisualTransition::GeneratedDurationProperty(), VisualTransition::StoryboardProperty()})
        .Content(L"Storyboard");
    r.Type<VisualStateGroup>(L"Windows.UI.Xaml.VisualStateGroup", kDependencyObject)
        .Dps({VisualStateGroup::NameProperty()})
        .Collection<VisualState>(L"States", &VisualStateGroup::States)
        .Collection<VisualTransition>(L"Transitions", &VisualStateGroup::Transitions)
        .Content(L"States");
    auto vsm = r.Type<VisualStateManager>(L"Windows.UI.Xaml.VisualStateManager");
    vsm.NotCreatable();
    auto& groups = vsm.Member(L"VisualStateGroups");
    groups.attached = true;
    groups.type = TypeNameOf<VisualStateManager::GroupCollection>();
    groups.get = [](const ref<Platform::Object>& inst) {
        return ref<Platform::Object>(VisualStateManager::GetVisualStateGroups(inst.as<FrameworkElement>()));
    };
    groups.add = [](const ref<Platform::Object>& inst, const ref<Platform::Object>& item) {
        VisualStateManager::GetVisualStateGroups(inst.as<FrameworkElement>())->Append(item.as<VisualStateGroup>());
    };
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace

} // namespace Windows::UI::Xaml
