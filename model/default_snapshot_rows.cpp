// The rows of DEFAULT's table: what each product's factory snapshot takes
// back from the device's record and which fields it sets.
#include "model/default_snapshot_rules.h"
#include "model/product_set.h"

namespace {

// An action for some products of its row only.
constexpr DefaultAction Only(ProductSet<16> products, DefaultAction action) {
  // This replaces the action's product filter rather than narrowing it, so nesting Only calls
  // keeps only the outer list. An empty list lets every product of the row through.
  action.only = products;
  return action;
}
// An action only when the device runs firmware major.minor or later.
constexpr DefaultAction SinceFirmware(int major, int minor, DefaultAction action) {
  // This replaces any firmware range already on the action instead of intersecting with it. When
  // SinceFirmware wraps another SinceFirmware, the outer range is the one kept.
  action.firmware = FromFirmware(major, minor);
  return action;
}

// Word 1 bits 10, 11 and 12 have setters only; they are written as bits.
constexpr Pos kW1Bit10 = WordBit(1, 10);
constexpr Pos kW1Bit11 = WordBit(1, 11);
constexpr Pos kW1Bit12 = WordBit(1, 12);

// Actions run in listed order. FromDevice(3) copies the device's whole word 3 first, and later
// Sets edit fields inside that copy; putting a Set first would let the copy undo it. On firmware
// before 3.1 the snapshot gets the device's word 3 unchanged.
constexpr DefaultAction k3110[] = {
    FromDevice(3),
    SinceFirmware(3, 1, Set(SETTING(AudioEqualizerW3At11To13), 0)),
};

// The equalizer field and bit 3.10 are cleared on every firmware, after the copy.
constexpr DefaultAction k3146[] = {
    FromDevice(3),
    Set(SETTING(AudioEqualizerW3At11To13), 0),
    Set(WordBit(3, 10), 0),
};

// Shared by the row of eleven products that only take word 3 back from the device.
constexpr DefaultAction kWord3[] = {
    FromDevice(3),
};

constexpr DefaultAction k3800[] = {
    FromDevice(3),
    Set(WordBit(3, 10), 0),
};

// Older firmware keeps the factory snapshot as it is.
constexpr DefaultAction k3112[] = {
    SinceFirmware(3, 0, FromDevice(3)),
    SinceFirmware(3, 0, Set(SETTING(AudioEqualizerW3At11To13), 0)),
    SinceFirmware(3, 0, Set(WordBit(3, 10), 0)),
};

// Used by two rows, the 0x3170/0x321D row and the 0x3310/0x3320/0x3330 row. Both get the wider
// equalizer field cleared and bit 3.10 set.
constexpr DefaultAction kWord3Equalizer14[] = {
    FromDevice(3),
    Set(SETTING(AudioEqualizerW3At11To14), 0),
    Set(WordBit(3, 10), 1),
};

// A filter for the 0x3210 row. It holds 14 of that row's 18 products; 0x3211, 0x3214, 0x3217 and
// 0x3260 are left out.
constexpr ProductSet<16> kW0Bit10W4Bit8 = {0x3132, 0x3134, 0x3210, 0x3212, 0x3216, 0x3218, 0x3219,
                                           0x321A, 0x321C, 0x3221, 0x3223, 0x3232, 0x3233, 0x3264};
// Traced for 0x3214 on firmware 2.5 or later: words 3 and 4 are copied, the equalizer becomes 0,
// bit 3.10 becomes 1, then bit 4.9 becomes 0 and bit 4.8 becomes 1. 0x3217 and 0x3260 get only the
// first four actions. 0x321A also sets bit 1.6, and since word 1 is not copied here, that bit
// lands on the snapshot's own word 1.
constexpr DefaultAction k3210[] = {
    FromDevice(3),
    FromDevice(4),
    Set(SETTING(AudioEqualizerW3At11To14), 0),
    Set(WordBit(3, 10), 1),
    Only({0x3214}, SinceFirmware(2, 5, Set(WordBit(4, 9), 0))),
    Only({0x3214}, SinceFirmware(2, 5, Set(WordBit(4, 8), 1))),
    Only({0x3211}, Set(WordBit(4, 10), 0)),
    Only(kW0Bit10W4Bit8, Set(WordBit(0, 10), 0)),
    Only(kW0Bit10W4Bit8, Set(WordBit(4, 9), 0)),
    Only(kW0Bit10W4Bit8, Set(WordBit(4, 8), 1)),
    Only({0x321A}, Set(WordBit(1, 6), 1)),
};

constexpr DefaultAction k3215[] = {
    FromDevice(3),
    FromDevice(4),
    Set(SETTING(AudioEqualizerW3At11To14), 0),
    Set(SETTING(SpeakerAccessoryW4At0To3), 0),
    Set(WordBit(3, 10), 1),
};

// Word 4 is not copied in this list. The whole-word write of 0x0100 therefore reaches only 0x3148
// and 0x3154, and the row's other products keep the snapshot's own word 4.
constexpr DefaultAction k3148[] = {
    FromDevice(3),
    Set(SETTING(AudioEqualizerW3At11To14), 0),
    Only({0x3148, 0x3154}, Set(WordBit(0, 10), 0)),
    Only({0x3148, 0x3154}, Set(Word(4), 0x0100)),
    Set(WordBit(3, 10), 1),
};

// Copies both words 1 and 4 from the device before the field writes.
constexpr DefaultAction k5630[] = {
    FromDevice(1),
    FromDevice(4),
    Set(SETTING(VeilmixSensitivityW1At11To13), 3),
    Set(SETTING(AudioEqualizerW1At5To8), 0),
    Set(WordBit(0, 13), 1),
};

constexpr DefaultAction k5600[] = {
    FromDevice(1),          Set(SETTING(AudioEqualizerW1At5To8), 0),     Set(WordBit(0, 13), 1),
    Set(WordBit(1, 10), 0), Set(SETTING(VeilmixSensitivityW1At7To9), 3), Set(SETTING(VeilmixSensitivityW1At11To13), 3),
};

constexpr DefaultAction k5552[] = {
    FromDevice(1),
    Set(SETTING(AudioEqualizerW1At5To8), 0),
    Set(WordBit(0, 13), 1),
};

constexpr DefaultAction k3350[] = {
    FromDevice(1),
    Set(SETTING(VoxSensitivityW1At9To11), 3),
};

constexpr DefaultAction k5441[] = {
    FromDevice(1),    Set(SETTING(AudioEqualizerW1At5To8), 0),  Set(kW1Bit11, 1),
    Set(kW1Bit10, 0), Set(SETTING(VoxSensitivityW1At9To11), 3),
};

// Word 25 is written whole, with no copy from the device, so its previous snapshot value is
// discarded.
constexpr DefaultAction k6461[] = {
    FromDevice(1),
    Set(Word(25), 4),
};

constexpr DefaultAction kWord1Equalizer[] = {
    FromDevice(1),
    Set(SETTING(AudioEqualizerW1At5To8), 0),
};

// For 0x6038 and 0x6039 only, word 0 is also copied, before bit 0.8 is cleared, so the bit edit
// survives. Their sidetone flag is cleared and word 14 is set to 2.
constexpr DefaultAction k5590[] = {
    FromDevice(1),
    Set(SETTING(AudioEqualizerW1At5To8), 0),
    Set(kW1Bit11, 1),
    Set(kW1Bit10, 0),
    Set(SETTING(VoxSensitivityW1At9To11), 3),
    Only({0x6038, 0x6039}, FromDevice(0)),
    Only({0x6038, 0x6039}, Set(WordBit(0, 8), 0)),
    Only({0x6038, 0x6039}, Set(SETTING_FLAG(m_sidetone), 0)),
    Only({0x6038, 0x6039}, Set(Word(14), 2)),
};

constexpr DefaultAction k6042[] = {
    FromDevice(1),
    Set(SETTING(AudioEqualizerW1At5To8), 0),
    Set(SETTING(VoxSensitivityW1At9To11), 3),
    Set(kW1Bit12, 1),
};

// Clears bit 1.12, where the 0x6042 list sets it to 1.
constexpr DefaultAction k3340[] = {
    FromDevice(1),
    Set(kW1Bit12, 0),
    Set(SETTING(AudioEqualizerW1At5To8), 0),
};

// Shared by two rows: the 0x3070 group and 0x3150.
constexpr DefaultAction kWord1[] = {
    FromDevice(1),
};

// Both words 0 and 1 are copied first. Word 0 then gets bits 0 and 5 set and bits 2 and 8 cleared.
// The list for 0x4D76 also clears bit 1.
constexpr DefaultAction k4D06[] = {
    FromDevice(0),         FromDevice(1),         Set(WordBit(0, 0), 1),
    Set(WordBit(0, 5), 1), Set(WordBit(0, 2), 0), Set(WordBit(0, 8), 0),
};

constexpr DefaultAction k4D76[] = {
    FromDevice(0),         FromDevice(1),         Set(WordBit(0, 0), 1), Set(WordBit(0, 5), 1),
    Set(WordBit(0, 1), 0), Set(WordBit(0, 2), 0), Set(WordBit(0, 8), 0),
};

constexpr DefaultAction k4210[] = {
    FromDevice(4),
};

constexpr DefaultAction k6821[] = {
    FromDevice(2),
    Set(WordBit(0, 8), 1),
};

constexpr DefaultAction k6806[] = {
    FromDevice(2),
    Set(WordBit(0, 3), 1),
};

// The plain word-2 copy used by the large 0x68xx/0x6Axx row.
constexpr DefaultAction kWord2[] = {
    FromDevice(2),
};

constexpr DefaultAction k6814[] = {
    FromDevice(2),
    Set(SETTING(AdaptiveLightW0At6), 1),
};

// ApplyDefaultSnapshotRules takes the first row containing the product. The check below makes that
// the only row. A product in no row gets no actions here.
constexpr DefaultRow kRows[] = {
    {{0x3110}, k3110},
    {{0x3146}, k3146},
    {{0x3116, 0x3118, 0x3124, 0x3126, 0x3128, 0x3130, 0x3136, 0x3140, 0x3142, 0x3144, 0x3152}, kWord3},
    {{0x3800}, k3800},
    {{0x3112, 0x3114}, k3112},
    {{0x3170, 0x321D}, kWord3Equalizer14},
    {{0x3132, 0x3134, 0x3210, 0x3211, 0x3212, 0x3214, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x3221, 0x3223,
      0x3232, 0x3233, 0x3260, 0x3264},
     k3210},
    {{0x3215}, k3215},
    {{0x3148, 0x3154, 0x3156, 0x3162, 0x3213, 0x3240, 0x3900}, k3148},
    {{0x3310, 0x3320, 0x3330}, kWord3Equalizer14},
    {{0x5630, 0x5632}, k5630},
    {{0x5600}, k5600},
    {{0x5552, 0x5553}, k5552},
    {{0x3350, 0x3360, 0x3370, 0x3380, 0x3410, 0x3701}, k3350},
    {{0x5441, 0x5451}, k5441},
    {{0x6461, 0x6481, 0x6491}, k6461},
    {{0x5596}, kWord1Equalizer},
    {{0x3052, 0x3072, 0x3082, 0x3085, 0x321B, 0x3300, 0x4023, 0x5440, 0x5442, 0x5443, 0x5444, 0x5445, 0x5534, 0x5538,
      0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5597, 0x5598, 0x6038, 0x6039, 0x6322, 0x6900, 0x6910},
     k5590},
    {{0x6042}, k6042},
    {{0x3340, 0x3341, 0x3400, 0x3420, 0x3430}, k3340},
    {{0x5570, 0x5580}, kWord1Equalizer},
    {{0x3070, 0x3080, 0x4050, 0x5564, 0x6310, 0x6320, 0x6330, 0x6335, 0x6340}, kWord1},
    {{0x4D06, 0x4D16, 0x4D86}, k4D06},
    {{0x4D76}, k4D76},
    {{0x3150}, kWord1},
    {{0x4210}, k4210},
    {{0x6821, 0x6825}, k6821},
    {{0x6806}, k6806},
    {{0x0068, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6807, 0x6808, 0x6810, 0x6811, 0x6812,
      0x6815, 0x6816, 0x6817, 0x6822, 0x6824, 0x6828, 0x6829, 0x6830, 0x6831, 0x6838, 0x6839,
      0x683A, 0x6840, 0x6846, 0x6847, 0x6848, 0x6A01, 0x6A02, 0x6A03, 0x6A04},
     kWord2},
    {{0x6814}, k6814},
};
static_assert(HasUniqueProducts(kRows, &DefaultRow::products));

}  // namespace

// A view over a static array, valid for the whole run of the program.
std::span<const DefaultRow> DefaultSnapshotRows() { return kRows; }
