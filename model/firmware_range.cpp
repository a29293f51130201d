/*
 * Answers range queries: Contains measures a version against each bound the range has, in the
 * range's form; Edges returns those bounds as versions; Text spells them out.
 */
#include "model/firmware_range.h"

// Type and number go in as 0, so in a full range the bound's type and number still count: with a
// range from 2.0 type 2 number 3, Contains(2, 0) reaches a type rank of 0 against 2 and is false.
bool FirmwareRange::Contains(int major, int minor) const { return Contains(FirmwareVersion{major, minor}, false); }

bool FirmwareRange::Contains(const FirmwareVersion& version, bool typeFirst) const {
  const auto compare = [&](const Bound& bound) {
    switch (m_form) {
      case Form::TwoPart:
        return CompareVersion(version.major, version.minor, bound.major, bound.minor);
      case Form::Numbered:
        return CompareVersionTriple(version.major, version.minor, version.secondary, bound.major, bound.minor,
                                    bound.number);
      case Form::Full:
        // A full range leaves the switch and uses the shared four-part comparison below.
        break;
    }
    return CompareFirmwareVersions(version.major, version.minor, version.secondaryType, version.secondary, bound.major,
                                   bound.minor, bound.type, bound.number, typeFirst ? TRUE : FALSE);
  };
  // The lower bound is inclusive and the upper exclusive; a bound that is not set lets every
  // version through.
  return (!m_from.set || compare(m_from) >= 0) && (!m_below.set || compare(m_below) < 0);
}

std::vector<FirmwareVersion> FirmwareRange::Edges() const {
  std::vector<FirmwareVersion> edges;
  // The lower bound comes first, so a two-sided range gives {from, below}.
  for (const Bound& bound : {m_from, m_below}) {
    if (bound.set) edges.push_back(FirmwareVersion{bound.major, bound.minor, bound.type, bound.number});
  }
  return edges;
}

std::string FirmwareRange::Text() const {
  const auto version = [this](const Bound& bound) {
    std::string text = std::to_string(bound.major) + "." + std::to_string(bound.minor);
    if (m_form == Form::Numbered) text += " number " + std::to_string(bound.number);
    if (m_form == Form::Full) text += "." + std::to_string(bound.type) + "." + std::to_string(bound.number);
    return text;
  };
  if (m_from.set && m_below.set) return version(m_from) + " to below " + version(m_below);
  if (m_from.set) return "from " + version(m_from);
  if (m_below.set) return "below " + version(m_below);
  return "any";
}
