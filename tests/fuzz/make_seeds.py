#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into corpus/<target>/.

Run once when a seed is added or changed; regression inputs that a fuzzer found are
kept beside the seeds and never written here. Every seed is made from scratch, a few
hundred bytes at most.
"""
import math
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def put(target, name, data):
    folder = os.path.join(HERE, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    assert len(data) <= 1024, (target, name, len(data))
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def chunk(name, body, big=False):
    size = struct.pack(">I" if big else "<I", len(body))
    return name + size + body + (b"\0" if len(body) % 2 else b"")


def riff(chunks, form=b"RIFF"):
    body = b"WAVE" + b"".join(chunks)
    return form + struct.pack(">I" if form == b"RIFX" else "<I", len(body)) + body


def fmt(tag=1, channels=2, rate=44100, bits=16, extra=b"", big=False):
    align = channels * bits // 8
    e = ">" if big else "<"
    return chunk(b"fmt ", struct.pack(e + "HHIIHH", tag, channels, rate, rate * align, align,
                                      bits) + extra, big)


def extensible(channels, rate, bits, mask, subformat_tag, valid=None):
    cb = struct.pack("<HHI", 22, valid or bits, mask)
    guid = struct.pack("<H", subformat_tag) + bytes.fromhex("000000001000800000aa00389b71")
    return fmt(0xFFFE, channels, rate, bits, cb + guid)


def tone(frames, channels, bits, kind="int", big=False):
    out = bytearray()
    e = ">" if big else "<"
    for i in range(frames):
        v = math.sin(2 * math.pi * 440 * i / 44100)
        for c in range(channels):
            s = v * (0.9 if c == 0 else 0.5)
            if kind == "float":
                out += struct.pack(e + "f", s)
            elif kind == "double":
                out += struct.pack(e + "d", s)
            elif bits == 8:
                out += struct.pack("B", int(128 + s * 100))
            elif bits == 16:
                out += struct.pack(e + "h", int(s * 20000))
            elif bits == 24:
                out += struct.pack(e + "i", int(s * 4000000))[1:] if big else \
                    struct.pack("<i", int(s * 4000000))[:3]
            else:
                out += struct.pack(e + "i", int(s * 1e9))
    return bytes(out)


def extended(rate):
    """An 80-bit IEEE extended number, as AIFF stores its sample rate."""
    if rate == 0:
        return bytes(10)
    exponent = int(math.floor(math.log2(rate)))
    mantissa = int(rate * 2 ** (63 - exponent))
    return struct.pack(">HQ", exponent + 16383, mantissa)


def comm(channels, frames, bits, rate, compression=None):
    body = struct.pack(">hIh", channels, frames, bits) + (
        rate if isinstance(rate, bytes) else extended(rate))
    if compression:
        body += compression[0] + bytes([len(compression[1])]) + compression[1]
        if len(compression[1]) % 2 == 0:
            body += b"\0"
    return chunk(b"COMM", body, big=True)


def form(kind, chunks):
    body = kind + b"".join(chunks)
    return b"FORM" + struct.pack(">I", len(body)) + body


def ssnd(samples):
    return chunk(b"SSND", struct.pack(">II", 0, 0) + samples, big=True)


def wave_seeds(target):
    put(target, "wave-16bit-stereo", riff([fmt(), chunk(b"data", tone(40, 2, 16))]))
    put(target, "wave-8bit-mono-32000", riff([fmt(1, 1, 32000, 8), chunk(b"data", tone(100, 1, 8))]))
    put(target, "wave-list-before-fmt", riff([chunk(b"LIST", b"INFOISFT\x03\0\0\0ab\0"),
                                              fmt(1, 1, 48000, 16), chunk(b"data", tone(60, 1, 16))]))
    put(target, "wave-odd-chunk-padded", riff([chunk(b"junk", b"abc"), fmt(),
                                               chunk(b"data", tone(30, 2, 16))]))
    put(target, "wave-mpeg-layer3-tag", riff([fmt(0x55, 2, 44100, 0), chunk(b"data", bytes(64))]))
    put(target, "wave-rate-22050", riff([fmt(1, 2, 22050), chunk(b"data", tone(20, 2, 16))]))
    put(target, "wave-fmt-short", riff([chunk(b"fmt ", struct.pack("<HHI", 1, 2, 44100)),
                                        chunk(b"data", bytes(32))]))
    put(target, "wave-data-cut-short", riff([fmt(), b"data" + struct.pack("<I", 100000)
                                             + tone(20, 2, 16)]))
    put(target, "wave-header-cut", riff([fmt()])[:30])
    put(target, "wave-chunk-past-end", riff([b"LIST" + struct.pack("<I", 0xFFFFFFF0), fmt()]))


def flac(rate=44100, channels=2, bits=16, samples=44100, blocks=b"", last_marked=True):
    packed = (rate << 44) | ((channels - 1) << 41) | ((bits - 1) << 36) | samples
    info = struct.pack(">HH", 4096, 4096) + bytes(6) + struct.pack(">Q", packed) + bytes(16)
    flag = 0x80 if last_marked and not blocks else 0
    return b"fLaC" + bytes([flag, 0, 0, 34]) + info + blocks + b"\xff\xf8\x69\x08"


def flac_block(kind, body, last=True):
    return bytes([kind | (0x80 if last else 0)]) + struct.pack(">I", len(body))[1:] + body


def ogg_crc(data):
    crc = 0
    for byte in data:
        crc ^= byte << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else crc << 1
            crc &= 0xFFFFFFFF
    return crc


def ogg_page(flags, granule, page, packet, serial=0x57656E64):
    head = b"OggS\0" + bytes([flags]) + struct.pack("<QII", granule, serial, page)
    body = bytes([1, len(packet)]) + packet
    crc = ogg_crc(head + b"\0\0\0\0" + body)
    return head + struct.pack("<I", crc) + body


def vorbis_id(channels=2, rate=44100):
    return b"\x01vorbis" + struct.pack("<IBIiii", 0, channels, rate, 0, 128000, 0) + b"\xb8\x01"


def opus_id(channels=2, pre_skip=312, rate=48000):
    return b"OpusHead" + struct.pack("<BBHIhB", 1, channels, pre_skip, rate, 0, 0)


def ogg_stream(ident, frames, last_serial=0x57656E64):
    return (ogg_page(2, 0, 0, ident) + ogg_page(0, frames // 2, 1, bytes(120))
            + ogg_page(4, frames, 2, bytes(60), serial=last_serial))


def compressed_probe_seeds(t):
    put(t, "flac-16bit-stereo", flac())
    put(t, "flac-24bit-96000", flac(96000, 2, 24, 96000 * 3))
    put(t, "flac-6ch-with-comment", flac(48000, 6, 24, 4800,
                                         flac_block(4, struct.pack("<I", 4) + b"seed" + bytes(4))))
    fields = [b"TITLE=Caf\xc3\xa9", b"title=Two", b"ARTIST=\xff", b"DATE= 2019-05-01",
              b"YEAR=1999", b"TRACKNUMBER=3/12", b"COMMENT=c", b"DESCRIPTION=d",
              b"GENRE=Jazz", b"ALBUM=A\0B", b"=x"]
    comments = struct.pack("<I", 4) + b"seed" + struct.pack("<I", len(fields))
    comments += b"".join(struct.pack("<I", len(f)) + f for f in fields)
    put(t, "flac-vorbis-comments", flac(blocks=flac_block(4, comments)) + bytes(128))
    put(t, "flac-no-total", flac(samples=0))
    put(t, "flac-rate-192001", flac(rate=192001))
    put(t, "flac-last-unmarked", flac(last_marked=False))
    put(t, "flac-block-past-end", flac(blocks=flac_block(1, bytes(8))[:4] + b"\xff"))
    put(t, "flac-cut-in-streaminfo", flac()[:30])
    put(t, "ogg-vorbis", ogg_stream(vorbis_id(), 44100))
    put(t, "ogg-vorbis-6ch-96000", ogg_stream(vorbis_id(6, 96000), 96000))
    put(t, "ogg-opus", ogg_stream(opus_id(), 48312))
    put(t, "ogg-opus-16000", ogg_stream(opus_id(1, 312, 16000), 48312))
    put(t, "ogg-opus-preskip-past-end", ogg_stream(opus_id(2, 60000), 48000))
    put(t, "ogg-last-page-other-stream", ogg_stream(vorbis_id(), 44100, last_serial=7))
    put(t, "ogg-bad-checksum", b"OggS\0\2" + ogg_stream(vorbis_id(), 44100)[6:22] + b"\0\0\0\0"
        + ogg_stream(vorbis_id(), 44100)[26:])
    put(t, "ogg-cut-in-first-page", ogg_stream(vorbis_id(), 44100)[:40])
    put(t, "ogg-granule-huge", ogg_stream(vorbis_id(), 0x7F7F7F7F7F7F7F7F))


def probe_seeds():
    t = "probe"
    compressed_probe_seeds(t)
    wave_seeds(t)
    put(t, "aiff-16bit-stereo", form(b"AIFF", [comm(2, 40, 16, 44100), ssnd(tone(40, 2, 16, big=True))]))
    put(t, "aiff-comm-after-name", form(b"AIFF", [chunk(b"NAME", b"seed", True),
                                                  comm(1, 50, 16, 32000), ssnd(bytes(100))]))
    put(t, "aiff-text-chunks", form(b"AIFF", [comm(1, 50, 16, 32000), ssnd(bytes(100)),
                                              chunk(b"NAME", b"Caf\xe9", True),
                                              chunk(b"AUTH", "Bj\u00f6rk".encode(), True),
                                              chunk(b"(c) ", b"1991 Label", True),
                                              chunk(b"ANNO", b"Note\0\0", True),
                                              b"ANNO" + struct.pack(">I", 5000) + b"lies"]))
    put(t, "aiff-comm-short", form(b"AIFF", [chunk(b"COMM", struct.pack(">hIh", 1, 1, 16), True)]))
    put(t, "aiff-rate-huge", form(b"AIFF", [comm(2, 1, 16, bytes.fromhex("7FFEFFFFFFFFFFFFFFFF"))]))
    put(t, "aiff-rate-tiny", form(b"AIFF", [comm(2, 1, 16, bytes.fromhex("00010000000000000001"))]))
    put(t, "aiff-rate-negative", form(b"AIFF", [comm(2, 1, 16, bytes.fromhex("C00EAC44000000000000"))]))
    put(t, "not-audio", "Just some text, no RIFF here.\n")
    put(t, "empty", b"")


def intake_seeds():
    t = "intake"
    put(t, "command", '["/music/Live at the hall.wav"]')
    put(t, "command-with-brackets", '["/music/song ["] take 2].wav"]')
    put(t, "command-split-lines", '["/music/a\nb.wav"]\r\n')
    put(t, "command-open-only", '["')
    put(t, "command-empty-path", '[""]')
    put(t, "pattern-star", "*.wav")
    put(t, "pattern-question", "?.wav")
    put(t, "pattern-folder", "sub/*.aif")
    put(t, "pattern-brackets", "song [Live].*")
    put(t, "pattern-hidden", ".*")
    put(t, "pattern-nothing", "*.flac")
    put(t, "name-dangling-link", "dangling.wav")
    put(t, "name-umlaut", "\u00fc.wav")
    put(t, "not-utf8", b"\xff\xfe[\"\xc3(\"]")


def frame(kind, payload=b""):
    return bytes([kind]) + struct.pack(">I", len(payload)) + payload


def intakeframe_seeds():
    t = "intakeframe"
    conversation = frame(1, b"wendrowfiles") + frame(2, '["/music/a.wav"]'.encode()) + frame(3)
    put(t, "conversation", b"\x00" + conversation)
    put(t, "conversation-trickled", b"\x07" + conversation)
    put(t, "topic-other-case", b"\x01" + frame(1, b"WendrowFiles") + frame(3, b"token-123"))
    put(t, "ack", b"\x02" + frame(4))
    put(t, "unknown-kind", b"\x03" + frame(9, b"xyz"))
    put(t, "oversized", b"\x04" + b"\x02" + struct.pack(">I", 64 * 1024 + 1) + b"abc")
    put(t, "largest-header", b"\x05" + b"\x02" + struct.pack(">I", 0xFFFFFFFF))
    put(t, "cut-in-payload", b"\x06" + frame(2, b'["/x.wav"]')[:9])
    put(t, "cut-in-header", b"\x08" + b"\x02\x00\x00")
    put(t, "execute-not-utf8", b"\x09" + frame(1, b"wendrowfiles") + frame(2, b'["\xff\xfe.wav"]'))


def id3v1_seeds():
    t = "id3v1"

    def tag_input(operation, genre, fields, mp3):
        f = "\x1f".join(fields).encode("utf-8")
        return bytes([operation, genre, len(f)]) + f + mp3

    audio = bytes([0xFF, 0xFB, 0x90, 0x64]) + bytes(range(256))
    block = b"TAG" + b"Old title".ljust(30, b"\0") + b"Other".ljust(30, b"\0") + bytes(64) + b"\x11"
    assert len(block) == 128
    put(t, "write-plain", tag_input(0, 1, ["Title", "Artist", "Album", "1999", "Comment"], audio))
    put(t, "write-over-block", tag_input(0, 20, ["New"], audio + block))
    put(t, "write-twice", tag_input(2, 0, ["x" * 40, "y" * 31, "z", "20245", "c" * 30], audio))
    put(t, "write-short-file", tag_input(0, 200, ["a"], b"ID3"))
    put(t, "write-empty-file", tag_input(2, 149, [], b""))
    put(t, "write-not-latin1", tag_input(0, 5, ["\u00e9t\u00e9", "e\u0301", "\u65e5\u672c",
                                                  "\U0001F3B5" * 31, "\ud7ff"], audio))
    put(t, "remove-block", tag_input(1, 0, [], audio + block))
    put(t, "remove-two-blocks", tag_input(1, 0, [], audio + block + block))
    put(t, "remove-lower-case-tag", tag_input(1, 0, [], audio + b"tag" + bytes(125)))
    put(t, "remove-tag-127-before-end", tag_input(1, 0, [], audio + b"TAG" + bytes(124)))
    put(t, "remove-block-alone", tag_input(1, 0, [], block))
    put(t, "remove-short-file", tag_input(1, 0, [], b"TAG" + bytes(100)))


def storedvalues_seeds():
    t = "storedvalues"

    def u16(text):
        return text.encode("utf-16-le", "surrogatepass")

    for name, text in [("decimal", "123"), ("blanks-minus-min", "  -2147483648"),
                       ("above-max", "2147483648"), ("plus", "+42"), ("sign-only", "-"),
                       ("hex-all-ones", "$FFFFFFFF"), ("hex-lower", "$7fffffff"),
                       ("hex-too-long", "$100000000"), ("hex-leading-zeros", "$000000000001"),
                       ("dollar-only", "$"), ("tab", "\t1"), ("trailing-blank", "12 "),
                       ("arabic-digit", "\u0663"), ("c-hex", "0x10"), ("minus-zero", "-0"),
                       ("long-zeros", "0" * 40 + "7"), ("empty", ""),
                       ("lone-surrogate", "1\ud800"), ("line-feed-after", "$106\n")]:
        put(t, name, u16(text))


def options_seeds():
    t = "bladeenc_options"
    for name, args in [
        ("encode", ["-128", "-MONO", "song.wav"]),
        ("every-switch", ["-CRC", "-PRIVATE", "-COPYRIGHT", "-ORIGINAL", "-COPY", "-DELETE",
                          "-QUIT", "-320", "x.aiff"]),
        ("priority", ["-PRIO=idle", "a.wav"]),
        ("priority-unknown", ["-prio=", "a.wav"]),
        ("help", ["--help"]),
        ("version", ["-MONO", "--version"]),
        ("end-of-switches", ["--", "-odd.wav"]),
        ("lone-dash", ["-"]),
        ("two-sources", ["a.wav", "b.wav"]),
        ("switch-after-source", ["a.wav", "-MONO"]),
        ("bit-rate-unknown", ["-999", "x"]),
        ("bit-rate-long", ["-0000000000000000000128", "x"]),
        ("no-extension", ["folder.d/noext"]),
        ("nothing", [""]),
    ]:
        put(t, name, "\0".join(args))


def samples_seeds():
    t = "bladeenc_samples"
    wave_seeds(t)
    put(t, "wave-24bit-mono", riff([fmt(1, 1, 44100, 24), chunk(b"data", tone(60, 1, 24))]))
    put(t, "wave-32bit-stereo", riff([fmt(1, 2, 48000, 32), chunk(b"data", tone(30, 2, 32))]))
    wild = struct.pack("<ffffffff", float("nan"), float("inf"), -float("inf"), 3.4e38,
                       -1e-45, 1.5, -7.0, 0.25)
    put(t, "wave-float-wild", riff([fmt(3, 2, 44100, 32), chunk(b"data", wild * 4)]))
    put(t, "wave-double", riff([fmt(3, 1, 44100, 64), chunk(b"data", tone(30, 1, 64, "double"))]))
    put(t, "wave-alaw", riff([fmt(6, 1, 44100, 8), chunk(b"data", bytes(range(0, 256, 2)))]))
    put(t, "wave-ulaw", riff([fmt(7, 2, 32000, 8), chunk(b"data", bytes(range(255, 0, -2)))]))
    put(t, "wave-extensible-quad-float",
        riff([extensible(4, 44100, 32, 0x33, 3), chunk(b"data", tone(12, 4, 32, "float"))]))
    put(t, "wave-extensible-5.1-16bit",
        riff([extensible(6, 48000, 16, 0x3F, 1), chunk(b"data", tone(20, 6, 16))]))
    put(t, "wave-three-channels-no-mask", riff([fmt(1, 3, 44100, 16), chunk(b"data", tone(20, 3, 16))]))
    put(t, "rifx-16bit-stereo", riff([fmt(1, 2, 44100, 16, big=True),
                                      chunk(b"data", tone(30, 2, 16, big=True), big=True)], b"RIFX"))
    put(t, "aiff-16bit-stereo", form(b"AIFF", [comm(2, 40, 16, 44100), ssnd(tone(40, 2, 16, big=True))]))
    put(t, "aiff-24bit-mono", form(b"AIFF", [comm(1, 50, 24, 48000), ssnd(tone(50, 1, 24, big=True))]))
    put(t, "aifc-float", form(b"AIFC", [chunk(b"FVER", struct.pack(">I", 0xA2805140), True),
                                        comm(2, 20, 32, 44100, (b"fl32", b"32-bit float")),
                                        ssnd(tone(20, 2, 32, "float", big=True))]))
    put(t, "aiff-ssnd-cut-short", form(b"AIFF", [comm(1, 1000, 16, 44100)])
        + b"SSND" + struct.pack(">I", 4000) + bytes(8) + tone(30, 1, 16, big=True))
    put(t, "not-audio", "Just some text, no RIFF here.\n")
    put(t, "empty", b"")


def joblist_seeds():
    t = "joblist"

    def integer(v):
        return struct.pack("<i", v)

    def text(b):
        return integer(len(b)) + b

    def record(path, tag=None, priority=2, bitrate=128, flags=(0,) * 7):
        r = text(path) + integer(priority) + integer(bitrate) + bytes(flags) + bytes([1 if tag else 0])
        if tag:
            for field in tag[:5]:
                r += text(field)
            r += integer(tag[5])
        return r

    magic = b"WRFILES"
    two = (magic + record(b"/music/a.wav")
           + record(b"/music/b c.wav", (b"Title", b"Artist", b"Album", b"1999", b"Note", 7),
                    4, 320, (1, 0, 1, 0, 1, 0, 1))
           + integer(-1))
    put(t, "two-records", two)
    put(t, "empty-list", magic + integer(-1))
    put(t, "cut-in-a-tag", two[:-15])
    put(t, "cut-before-the-genre", two[:-8])
    put(t, "no-end-marker", two[:-4])
    put(t, "wrong-magic", b"WRFILEZ" + two[7:])
    put(t, "negative-length", magic + integer(-2) + b"xx")
    put(t, "huge-length", magic + integer(0x7FFFFFFF) + b"/a")
    put(t, "long-tag-texts", magic + record(b"/x.aiff", (b"t" * 40, b"", b"\0" * 30, b"199999",
                                                         b"c" * 31, -1)) + integer(-1))
    put(t, "not-utf8-path", magic + record(b"/music/caf\xe9.wav") + integer(-1))


probe_seeds()
intake_seeds()
intakeframe_seeds()
id3v1_seeds()
storedvalues_seeds()
options_seeds()
samples_seeds()
joblist_seeds()
