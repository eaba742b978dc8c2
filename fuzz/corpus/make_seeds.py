#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora (fuzz/corpus/<target>/) from the shipped assets and small
hand-made cases of each stored form. Run again after a stored form changes; the output is committed."""
import json
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "..", "assets")


def put(target, name, data):
    folder = os.path.join(HERE, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def asset(path):
    with open(os.path.join(ASSETS, path), "rb") as f:
        return f.read()


def text(s):
    b = s.encode("utf-8")
    return struct.pack("<I", len(b)) + b


def kelmo_map(entries):
    """entries: list of (key, tag, payload bytes), written in key order."""
    out = b"KLMO" + bytes([1]) + struct.pack("<I", len(entries))
    for key, tag, payload in sorted(entries, key=lambda e: e[0].encode("utf-8")):
        out += text(key) + bytes([tag]) + payload
    return out


SAMPLE_MAP = kelmo_map([
    ("none", 0, b""),
    ("bool", 1, b"\x01"),
    ("coins", 3, struct.pack("<i", 250)),
    ("big", 2, struct.pack("<Q", 2**63 + 5)),
    ("wide", 4, struct.pack("<q", -7)),
    ("ratio", 5, struct.pack("<f", 0.5)),
    ("precise", 6, struct.pack("<d", 41.5)),
    ("name", 7, text("Archer")),
    ("when", 8, struct.pack("<q", 1_700_000_000_000_000_000)),
    ("items", 9, struct.pack("<I", 2) + text("ArrowFire") + struct.pack("<i", 3) + text("BowLong") + struct.pack("<i", 1)),
    ("json", 10, text('{"list":[1,2,3]}')),
])

# Store blob: byte 0 = kind (bit 0 file) and bit 1 = encipher the rest as plaintext.
for kind in (0, 1):
    put("kelmo_store", f"plain_map_{kind}", bytes([kind | 2]) + SAMPLE_MAP)
    put("kelmo_store", f"empty_map_{kind}", bytes([kind | 2]) + kelmo_map([]))
    put("kelmo_store", f"raw_garbage_{kind}", bytes([kind]) + b"not a blob at all")
put("kelmo_store", "text_not_base64", bytes([0]) + b"\x01%%%")
put("kelmo_map", "sample", SAMPLE_MAP)
put("kelmo_map", "empty", kelmo_map([]))
put("kelmo_map", "truncated", SAMPLE_MAP[:40])

put("remote_cache", "settings", kelmo_map([
    ("bannerReloadTryCount", 3, struct.pack("<i", -4)),
    ("interstitialReloadDelay", 4, struct.pack("<q", 2**40)),
    ("adsEnabled", 1, b"\x00"),
    ("adsLogFlags", 3, struct.pack("<i", 7)),
    ("ecpmThresholds", 7, text("[100, 500, 1000]")),
    ("adsTestDevices", 7, text('["a", "b"]')),
    ("firstInterstitialShowCap", 6, struct.pack("<d", 30.0)),
]))


def record(rid, repeating, date=None):
    out = struct.pack("<i", rid) + bytes([1 if repeating else 0, 0 if date is None else 1])
    if date is not None:
        out += struct.pack("<q", date)
    return out


LOCAL = 2 << 62
TICKS_2026 = 639_000_000_000_000_000
put("notifications", "two_records", record(1, True) + record(7, False, (TICKS_2026 | LOCAL) - 2**64))
put("notifications", "utc_record", record(3, False, TICKS_2026 | (1 << 62)))
put("notifications", "cut_record", record(1, True)[:5])
put("notifications", "empty", b"")

put("time_stats", "one_level", '{"list":[{"level":3,"tracking":false,"finished":true,"start":-8584500000000000000,"finish":-8584499000000000000,"seconds":41.5}]}')
put("time_stats", "sorted_keys", '{"list":[{"finish":0,"finished":false,"level":1,"seconds":0.0,"start":-8584500000000000000,"tracking":true}]}')
put("time_stats", "empty_list", '{"list":[]}')
put("time_stats", "out_of_range", '{"list":[{"finish":1e19},{"level":-0.5}]}')
put("time_stats", "tracker_load", '\x01{"list":[{"level":"x"}]}')

put("daily_reward_dates", "both_local", "-8584500000000000000\n-8584490000000000000")
put("daily_reward_dates", "unreadable", "yesterday\n")
put("daily_reward_dates", "extreme", "-9223372036854775808\n9223372036854775807")

put("consent_answer", "in_area", '{"is_request_in_eea_or_unknown":true}')
put("consent_answer", "wrong_type", '{"is_request_in_eea_or_unknown":"yes"}')
put("consent_answer", "not_object", "[1]")

put("consent_value", "int_yes", bytes([0]) + struct.pack("<i", 1))
put("consent_value", "float", bytes([1]) + struct.pack("<f", 2.0))
put("consent_value", "text", bytes([2]) + b"1")

privacy = json.loads(asset("Config/PrivacyPolicyConfig.json"))["fields"]
put("privacy_text", "policy", privacy["privacyPolicyText"])
put("privacy_text", "terms", privacy["termsAndConditions"])
put("privacy_text", "links", 'Read our <link="privacy">Privacy Policy</link> and <link="terms">Terms</link>. <b>[x](http://a)</b>')

put("command_line", "frames", b"--frames\x00600\x00--offline")
put("command_line", "all", b"--assets=/a\x00--data-dir\x00/d\x00--seconds\x002.5\x00--seed\x007\x00--log-level\x00error\x00--journal\x00j\x00--no-bot\x00--debug-page\x00Dravik\x00--realtime")
put("command_line", "bad", b"--frames\x00-1\x00--nope")
put("command_line", "start_date_past_the_clock", b"--start-date\x003333-03-22")

sheet = asset("Localization/ConsentTexts.tsv")
put("localization", "sheet_tab", bytes([1]) + sheet)
put("localization", "sheet_comma", bytes([3]) + sheet.replace(b"\t", b","))
put("localization", "sheet_repeats", bytes([1]) + b"Key\tEnglish\tEnglish\nloaded.key\tNew\nk\ta\nk\tb\n")
store = json.loads(asset("Config/MainDataStore.json"))["fields"]
put("localization", "store", bytes([0]) + json.dumps(store, ensure_ascii=False).encode("utf-8"))

for name in ("GameConfig", "DravikConfig", "VibratorConfig", "LanguageConfig", "NulvarConfig", "QuellinConfig",
             "DataUsageConsentConfig", "PrivacyPolicyConfig", "MainDataStore", "FendrelConfig"):
    data = asset(f"Config/{name}.json")
    put("asset", name, data)
put("asset", "GameConfig_cut", asset("Config/GameConfig.json")[:150])
put("asset", "empty", b"")

for name in ("UI/AnimatedCoin", "UI/CoinFly", "UI/KillBanner", "UI/StartMenu"):
    put("template", name.replace("/", "_"), b"\x00" + asset(name + ".json"))
put("template", "Scenes_Loading", b"\x01" + asset("Scenes/Loading.json"))
put("template", "Scenes_small", b'\x01{"type": "Scene", "roots": [{"name": "Bootstrap"}]}')
