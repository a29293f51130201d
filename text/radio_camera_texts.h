// Names and choice texts of the helmet camera's settings. One text per
// interface language (n = 1), read as table[language]. A choice row's texts
// are separate tables; the readers place them in the order noted here, and
// the position is the setting's choice index.
#pragma once

#include "text/text_scheme.h"

// Photo Mode: Single Shot, Burst Shot.
extern const TextTable g_textPhotoMode;
extern const TextTable g_textSingleShot;
extern const TextTable g_textBurstShot;

// Video Mode: Video Mode (the label again), Timelapse Mode, and on some
// products Loop Recording Mode.
extern const TextTable g_textVideoMode;
extern const TextTable g_textTimelapseMode;
extern const TextTable g_textLoopRecordingMode;

// Video Resolution: 1080p/30fps, 720p/60fps, 720p/30fps.
extern const TextTable g_textVideoResolution;
extern const TextTable g_text1080p30;
extern const TextTable g_text720p60;
extern const TextTable g_text720p30;

// Timelapse Interval: 1 sec, 10 secs.
extern const TextTable g_textTimelapseInterval;
extern const TextTable g_text1Sec;
extern const TextTable g_text10Secs;

// Video Tagging Interval and Loop Recording Interval: 1 min, 3 mins, 5 mins.
extern const TextTable g_textVideoTaggingInterval;
extern const TextTable g_textLoopRecordingInterval;
extern const TextTable g_text1Min;
extern const TextTable g_text3Mins;
extern const TextTable g_text5Mins;

// Video Microphone Gain takes the Low, Medium, High level words.
extern const TextTable g_textVideoMicGain;
extern const TextTable g_textDateCaption;

// Speaker Sound Recording and its four source sub-rows, each marked "▶ ".
extern const TextTable g_textSpeakerSoundRecording;
extern const TextTable g_textSubRowMusic;
extern const TextTable g_textSubRowFmRadio;
extern const TextTable g_textSubRowIntercom;
extern const TextTable g_textSubRowPhone;

extern const TextTable g_textAutoCameraSleep;
