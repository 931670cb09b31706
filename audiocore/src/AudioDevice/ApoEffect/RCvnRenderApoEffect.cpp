/*
 * Keeps ten equaliser gains, an environment choice and a pitch shift in step with the presets,
 * flags and texts that stand for them. The constructor fills the preset list and wires the
 * handlers. From then on a new preset index sets the gains and flags, and a flag changed from
 * outside goes through ChooseFlag back to the index. The shared applying_ mark breaks that circle
 * by telling the results of a selection from choices. Saving and deleting change presets_ together
 * with the shown items.
 */
#include "AudioDevice/ApoEffect/RCvnRenderApoEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Common/IndexWithin.h"
#include "Strings/StringTable.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

namespace {
// The built-in presets in list order; 0 is where the reset returns to.
struct BuiltIn {
    const wchar_t* key;
    RCvnRenderApoEffectImpl::Gains gains;
};
const BuiltIn kBuiltIns[] = {
    {L"IDS_EQ_FLAT", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {L"IDS_EQ_POP", {-1.5f, -0.5f, 1.5f, 3, 4, 3, 1.5f, 0, -0.5f, -1}},
    {L"IDS_EQ_LIVE", {-3, 0, 2, 3, 3, 3, 2, 1.5f, 1.5f, 1}},
    {L"IDS_EQ_CLUB", {0, 0, 3, 2, 2, 2, 1, 0, 0, 0}},
    {L"IDS_EQ_ROCK", {4, 3, -2, -3, -1, 2, 4, 5, 5, 5}},
};
constexpr int32_t kBuiltInCount = static_cast<int32_t>(std::size(kBuiltIns));
constexpr int32_t kEnvironments = 5; // EaxPreset 1..5

// The answers of SaveCurrentEqItem: kExists comes when a user's preset has the name and overwrite
// is false, kRefused for an empty or built-in name.
constexpr int32_t kSaved = 0, kExists = 1, kRefused = 2;

String PitchText(int32_t steps) {
    return steps > 0 ? String(L"+" + std::to_wstring(steps)) : String(std::to_wstring(steps));
}

// The range test is negated as a whole so that NaN, for which both comparisons are false, is
// refused too; v < -12 || v > 12 would let it pass.
void ValidateGain(float v) {
    if (!(v >= -RCvnRenderApoEffectImpl::kMaxGain && v <= RCvnRenderApoEffectImpl::kMaxGain))
        throw Platform::InvalidArgumentException(L"an equaliser gain lies between -12 and 12");
}
template <int32_t Low, int32_t High> auto ValidateRange(const wchar_t* what) {
    return [what](int32_t v) {
        if (v < Low || v > High) throw Platform::InvalidArgumentException(what);
    };
}
} // namespace

RCvnRenderApoEffectImpl::RCvnRenderApoEffectImpl() {
    for (const auto& b : kBuiltIns)
        presets_.push_back({Strings::Lookup(b.key), b.gains});

    for (auto* gain : GainMembers()) {
        gain->Validate(ValidateGain);
        gain->OnChanged([this](float) {
            if (!applying_) IsCurrentEqItemSavable_.Force(true);
        });
    }

    // The size is asked for through a lambda because saving and deleting change it; the
    // environments below have a fixed number.
    Common::KeepIndexWithin(EqPreset_, [this] { return static_cast<uint32_t>(presets_.size()); });
    EqPreset_.OnChanged([this](int32_t v) { SelectEqPreset(v); });
    Common::Property<bool>* eq[] = {&IsEqPop_, &IsEqLive_, &IsEqClub_, &IsEqRock_};
    // Flag i stands for index i + 1, as flat at 0 has no flag: IsEqRock_ is i = 3 and chooses 4.
    for (int32_t i = 0; i < 4; ++i)
        eq[i]->OnChanged([this, i](bool v) { ChooseFlag(i + 1, v, EqPreset_); });

    Common::KeepIndexWithin(EaxPreset_, kEnvironments + 1); // none, then the environments
    Common::Property<bool>* eax[] = {&IsEaxSewerPipe_, &IsEaxBathroom_, &IsEaxArena_, &IsEaxStone_, &IsEaxAuditorium_};
    // The array is captured by copy, since the local one ends with the constructor. Index 3 leaves
    // just the third flag set, and 0 clears all five.
    EaxPreset_.OnChanged([this, eax](int32_t v) {
        applying_ = true;
        for (int32_t i = 0; i < kEnvironments; ++i)
            eax[i]->Force(v == i + 1);
        applying_ = false;
    });
    for (int32_t i = 0; i < kEnvironments; ++i)
        eax[i]->OnChanged([this, i](bool v) { ChooseFlag(i + 1, v, EaxPreset_); });

    // A shift out of range is pulled to the nearer end instead of being refused: 9 becomes 5.
    PitchShift_.Coerce([](int32_t v) { return std::clamp(v, -kMaxPitchShift, kMaxPitchShift); });
    PitchShift_.OnChanged([this](int32_t v) { PitchShiftStr_.Force(PitchText(v)); });
    PitchShiftStr_.Force(PitchText(0));

    // The lists are the core's own: a save or a delete changes them in place.
    std::vector<String> items, environments{Strings::Lookup(L"IDS_ENV_NONE")};
    for (const auto& p : presets_)
        items.push_back(p.name);
    EqPresetItems_.Force(Platform::make<Windows::Foundation::Collections::Vector<String>>(std::move(items)));
    for (const wchar_t* key :
         {L"IDS_ENV_SEWER_PIPE", L"IDS_ENV_BATHROOM", L"IDS_ENV_ARENA", L"IDS_ENV_STONE_ROOM", L"IDS_ENV_AUDITORIUM"})
        environments.push_back(Strings::Lookup(key));
    EaxPresetList_.Force(Platform::make<Windows::Foundation::Collections::Vector<String>>(std::move(environments)));
    EqPresetItems_.Managed();
    EqPresetNames_.Managed();
    EaxPresetList_.Managed();

    CvnBssSpkAinrLevel_.Validate(ValidateRange<0, 2>(L"a noise-reduction level lies between 0 and 2"));
    RenderAinrMode_.Validate(ValidateRange<0, 2>(L"a noise-reduction mode lies between 0 and 2"));
    ClearvaleMode_.Validate(ValidateRange<1, 3>(L"a Clearvale mode lies between 1 and 3"));
    ClearvaleMode_.Force(1);
}

// The order here is the band order of Gains, so element i of a preset belongs to member i both
// when gains are applied and when they are read for saving.
std::array<Common::Property<float>*, RCvnRenderApoEffectImpl::kBands> RCvnRenderApoEffectImpl::GainMembers() noexcept {
    return {&EqGain0_, &EqGain1_, &EqGain2_, &EqGain3_, &EqGain4_,
            &EqGain5_, &EqGain6_, &EqGain7_, &EqGain8_, &EqGain9_};
}

RCvnRenderApoEffectImpl::Gains RCvnRenderApoEffectImpl::CurrentGains() {
    Gains g{};
    auto members = GainMembers();
    for (size_t i = 0; i < kBands; ++i)
        g[i] = members[i]->Peek();
    return g;
}

// The preset's gains and flags; an unchanged item is not savable, a user's preset deletable.
void RCvnRenderApoEffectImpl::SelectEqPreset(int32_t index) {
    // The index is used unchecked, so it must lie within presets_. A copy is taken because a
    // reference would dangle if the vector were reallocated while the gains are being forced.
    const Preset preset = presets_[static_cast<size_t>(index)];
    applying_ = true;
    auto members = GainMembers();
    for (size_t i = 0; i < kBands; ++i)
        members[i]->Force(preset.gains[i]);
    Common::Property<bool>* eq[] = {&IsEqPop_, &IsEqLive_, &IsEqClub_, &IsEqRock_};
    for (int32_t i = 0; i < 4; ++i)
        eq[i]->Force(index == i + 1);
    applying_ = false;
    IsCurrentEqItemSavable_.Force(false);
    IsCurrentEqItemDeletable_.Force(index >= kBuiltInCount);
}

// A preset's own flag: checked selects it, unchecked while it is current goes back to none.
void RCvnRenderApoEffectImpl::ChooseFlag(int32_t index, bool checked, Common::Property<int32_t>& preset) {
    if (applying_) return;
    if (checked)
        preset.Assign(index);
    else if (preset.Peek() == index)
        preset.Assign(0);
}

// Compares with the names in presets_, not with kBuiltIns, which holds the lookup keys and not the
// texts shown.
bool RCvnRenderApoEffectImpl::IsBuiltIn(const String& name) const {
    for (int32_t i = 0; i < kBuiltInCount; ++i)
        if (presets_[static_cast<size_t>(i)].name == name) return true;
    return false;
}

void RCvnRenderApoEffectImpl::ReportUserPresetNames() {
    std::vector<String> names;
    for (auto p = presets_.begin() + kBuiltInCount; p != presets_.end(); ++p)
        names.push_back(p->name);
    EqPresetNames_.Force(Platform::make<Windows::Foundation::Collections::Vector<String>>(std::move(names)));
}

int32_t RCvnRenderApoEffectImpl::SaveCurrentEqItem(String name, bool overwrite) {
    return SaveCurrentEqItemMethod_.Call(
        {Common::ValueTraits<String>::Text(name), Common::ValueTraits<bool>::Text(overwrite)}, [&] {
            if (name.IsEmpty() || IsBuiltIn(name)) return kRefused;
            auto it = std::find_if(presets_.begin() + kBuiltInCount, presets_.end(),
                                   [&](const Preset& p) { return p.name == name; });
            if (it != presets_.end() && !overwrite) return kExists;
            if (it != presets_.end()) {
                it->gains = CurrentGains();
            } else {
                // insert gives back a valid iterator after the vector has grown, and the index
                // below is computed from it. Both lists gain the entry at the end before it is
                // selected: with no user's preset yet, the new one gets index 5 in a list of 6.
                it = presets_.insert(presets_.end(), {name, CurrentGains()});
                EqPresetItems_.Peek()->Append(name);
                ReportUserPresetNames();
            }
            auto index = static_cast<int32_t>(it - presets_.begin());
            // Where Assign answers false, the selection is applied directly, so that the savable
            // mark is cleared after a save as well.
            if (!EqPreset_.Assign(index)) SelectEqPreset(index);
            return kSaved;
        });
}

void RCvnRenderApoEffectImpl::DeleteCurrentEqItem() {
    DeleteCurrentEqItemMethod_.Enter();
    int32_t index = EqPreset_.Peek();
    if (index < kBuiltInCount || static_cast<size_t>(index) >= presets_.size()) return;
    // Flat is chosen before the entry goes, so the index never points past the list: a list that
    // loses its selection with the entry reads the core's choice back.
    EqPreset_.Assign(0);
    // EqPreset_ is 0 by now, so the index read before the switch is used. Both lists lose the same
    // position and stay aligned.
    presets_.erase(presets_.begin() + index);
    EqPresetItems_.Peek()->RemoveAt(static_cast<uint32_t>(index));
    ReportUserPresetNames();
}

} // namespace CvnAudioCore::AudioDevice::ApoEffect
