"""The music: five tunes each for the town, the town in winter, the road and the fight."""
from art.sound import midi as m
from art.sound.arranger import DORIAN, LYDIAN, MAJOR, MINOR, MIXOLYDIAN, PHRYGIAN, Band, Groove, Piece, Strain, arrange
from art.sound.studio import Level, performance

LEVEL = Level(-23)

STROLL = Groove("13231323", "1...3...", {m.SHAKER: "--x---x-"})
WALTZ = Groove("--x-x-", "1...--", {m.TAMBOURINE: "--x---"})
JIG = Groove("1-x3-x", "1..3..", {m.CONGA: "X-xx-x", m.TAMBOURINE: "---x--"})
MARKET = Groove("-x-x-x-x", "1-3-1-3-", {m.WOOD_BLOCK: "--x---xx"})
RIPPLE = Groove("13453431", "1.......", {})
LULLABY = Groove("134543", "1.....", {})
SLEIGH = Groove("1-x-3-x-", "1.--3.--", {m.SLEIGH_BELLS: "X-xxX-xx"})
SKATING = Groove("1.x.x.", "1.....", {m.SLEIGH_BELLS: "--x-x-"})
MARCH = Groove("x-xxx-x-", "1.3.1.3.", {m.KICK: "x---x---", m.SNARE: "--x---xx"})
TREK = Groove("13431343", "1..1..3.", {m.CONGA: "X--x--x-", m.SHAKER: "x-xxx-xx"})
CANTER = Groove("131431", "1.13.1", {m.LOW_TOM: "X--x--", m.TAMBOURINE: "--x--x"})
CHARGE = Groove("11311343", "1-11-13-", {m.KICK: "X--xX---", m.SNARE: "--X---Xx"})
SKIRMISH = Groove("x--x--x-", "11311131", {m.LOW_TOM: "X--X--X-", m.SNARE: "-x--x-xx", m.KICK: "X---x---"})
GALLOP = Groove("113143", "1-11-3", {m.KICK: "X--x--", m.SNARE: "--xX-x", m.HIGH_TOM: "-x----"})

# fmt: off
TOWN = (
    Piece("G4", MAJOR, 104, Band(m.FLUTE, m.CLARINET, m.GUITAR, m.SLOW_STRINGS, m.BASS), STROLL,
          Strain("14156451", "1.235.3. 4.6.A.6. 5..31.23 2.....e. 1.236.3. 4.6.A.76 5.432.g. 1.....--"),
          Strain("45364255", "6..56.A. 7.5.2.5. 5..35.7. 6.3.1... 4.456.4. 2.234.6. 5.7.B.A7 5...4.2.")),
    Piece("F4", MAJOR, 132, Band(m.ACCORDION, m.VIOLIN, m.GUITAR, m.SLOW_STRINGS, m.BASS), WALTZ,
          Strain("11451251", "3..45. A...5. 6.A.6. 5...-- 3..45. 6.4.2. g.2.43 1...--"),
          Strain("63412555", "A..76. 7.5.3. 6..54. 5.3.1. 2.4.6. 7..65. B.7.5. 4.3.2.")),
    Piece("D5", MIXOLYDIAN, 150, Band(m.RECORDER, m.VIOLIN, m.STEEL_GUITAR, m.ACCORDION, m.BASS), JIG,
          Strain("11771471", "1.1321 5.3543 2.gg12 4.24.2 1.1345 6.4654 2.42.g 1..1.-"),
          Strain("41414577", "6.6A.6 5.35.. 4.4654 3.1e.. f14f14 5.2g.2 4.3212 g..eg2")),
    Piece("C5", MAJOR, 112, Band(m.CLARINET, m.MARIMBA, m.PIZZICATO, m.SLOW_STRINGS, m.BASSOON), MARKET,
          Strain("16251451", "e-1-3-21 f-1-3... 4-32f-2- g12.e.-- e-1-3-45 6-4-1-f- e-g-2-32 1-e-1.--"),
          Strain("44116255", "4446.4-- 1.f.1.4. 3335.3-- 1.e.1.3. 6.5.3.1. 2.4.6.4. 5-5-4-3- 2-g-e.--")),
    Piece("Bb4", MAJOR, 88, Band(m.OBOE, m.FLUTE, m.HARP, m.SLOW_STRINGS, m.CELLO), RIPPLE,
          Strain("13414251", "3...2.1. g...e... f.1.4.3. 3...1... 4...5.6. 6..54.2. 2..32.g. 1......."),
          Strain("63412645", "6...5.3. 5...3... 4.3.1.f. e...1.3. 4..32.f. 1..23.6. 6..54.1. 2.....--")),
)
WINTER = (
    Piece("C5", MAJOR, 108, Band(m.CELESTA, m.FLUTE, m.HARP, m.SLOW_STRINGS, m.PIZZICATO), SLEIGH,
          Strain("11451251", "5.535.A. 765.3... 4.464.1. 2.345... 5.535.A. B.A.6.4. 5.7.B.7. A.....--"),
          Strain("63416255", "3.6.A.76 7.5.3... 1.4.6.54 5.3.1... 1.3.6.3. 2.4.6.A. 7.6.5.6. 7...5...")),
    Piece("F5", MAJOR, 96, Band(m.MUSIC_BOX, m.OCARINA, m.HARP, m.WARM_PAD, m.CELLO), LULLABY,
          Strain("16451451", "e.1.3. 3..21. f.1.4. 2..... e.1.3. 6..54. 2.e.g. 1....."),
          Strain("45364255", "1..f1. 2..ge. g.3.2. 1...f. f.1.4. 4..32. 2..1g. e...--")),
    Piece("A4", MINOR, 80, Band(m.VIBRAPHONE, m.CLARINET, m.PIANO, m.CHOIR, m.CELLO), RIPPLE,
          Strain("16371451", "5...A.7. 6...3... 5..67.5. 4...2... 3.4.5.A. A..76.4. 5...2.g. 1......."),
          Strain("37613477", "7...C.B. B...7... A..76.A. 5....... 3.5.7.5. 6..54.6. 7...4.3. 2.....--")),
    Piece("D5", MAJOR, 138, Band(m.GLOCKENSPIEL, m.VIOLIN, m.PIZZICATO, m.SLOW_STRINGS, m.BASS), SKATING,
          Strain("15641451", "1.3.5. 5..42. 3.1.3. 6...4. 5..31. f.1.4. 2..32. 1...--"),
          Strain("41252645", "4...6. 5...3. 4.3.2. g...e. f.2.4. 3..21. 1.4.6. 5.4.2.")),
    Piece("Eb4", LYDIAN, 76, Band(m.HORN, m.CELESTA, m.HARP, m.CHOIR, m.CELLO), RIPPLE,
          Strain("12126351", "1...3.5. 6...4... 5..65.3. 2....... 3...6.A. 7...5.3. 2...5.2. 1......."),
          Strain("63516255", "C...A.6. 7...C... B..A7.5. A...5... 6.A.C.A. B...D.B. B.A.7.6. 5.....--")),
)
ROAD = (
    Piece("D4", MAJOR, 116, Band(m.HORN, m.FLUTE, m.PIZZICATO, m.STRINGS, m.TUBA), MARCH,
          Strain("11451451", "1..35.5. A...5... 6..7A.6. 5.....-5 A..7A.5. 6..54.6. 5.2.5.7. A.....--"),
          Strain("63414255", "C..BA.6. 7...C... D..CA.6. A...5... 6.7.A.D. D..CB.6. 7.A.B.7. 5.4.3.2.")),
    Piece("E4", DORIAN, 108, Band(m.PAN_FLUTE, m.OBOE, m.STEEL_GUITAR, m.SLOW_STRINGS, m.BASS), TREK,
          Strain("14173471", "5..A..75 6..4..-- 5.7.A.BA 7.....-- 7..C..B7 A..6..4. 4.7.B.7. A.....--"),
          Strain("37413755", "C.C.B.7. B..7..4. A.A.6.4. 5.....-- 3.5.7.C. D..CB.7. B..7..5. 5.4.2.--")),
    Piece("G4", MIXOLYDIAN, 156, Band(m.VIOLIN, m.FLUTE, m.GUITAR, m.STRINGS, m.BASS), CANTER,
          Strain("17411471", "1.35.A 7.42.4 6.4A.6 5..3.. 1.35.A A76456 7.42.g 1....-"),
          Strain("64156477", "6.7A.6 A..6.4 5.6535 2..5.. 6.7ABC A..6.A B.A7.4 7..4.2")),
    Piece("A4", MINOR, 100, Band(m.CLARINET, m.OCARINA, m.MARIMBA, m.WARM_PAD, m.PIZZICATO), TREK,
          Strain("11671451", "1-3-5..4 3-1-e... f-1-3..1 2...g... 1-3-5.A. A.6.4.6. 5.2.g.2. 1.....--"),
          Strain("41463755", "4..6..A. 5..3..1. 4.456.4. 3.....-- 3..5..7. 7..4..2. 5.432.g. e.....--")),
    Piece("Bb3", MAJOR, 120, Band(m.TRUMPET, m.VIOLIN, m.HARP, m.STRINGS, m.CONTRABASS), MARCH,
          Strain("15641451", "5.A.A.BC B...5... 6.A.C.BA A...6... 5.A.C.E. D..CA.D. B..CB.7. A.....--"),
          Strain("45362455", "F...E.D. E...B... C..DE.G. F...C... D.C.B.D. F..ED.A. B.C.D.B. E.....--")),
)
FIGHT = (
    Piece("D4", MINOR, 148, Band(m.TRUMPET, m.STRINGS, m.STRINGS, m.HORN, m.CONTRABASS), CHARGE,
          Strain("11671451", "1..5..45 A...5... 6..A..76 7...4... 1..5..45 6.A.D.CA B..7..5. A.....--"),
          Strain("67316455", "C..BA.C. D..CB.7. C.7.C.E. E...A... F..EC.A. D..CA.6. 5.7.B.D. E...B.7.")),
    Piece("E4", PHRYGIAN, 140, Band(m.BRASS, m.OBOE, m.STRINGS, m.TREMOLO, m.CONTRABASS), SKIRMISH,
          Strain("12127621", "1-13.15. 6..4..2. 1-13.15. 6.A.B... 7..4..7. A..6..3. 4.6.4.2. 1.....--"),
          Strain("41467622", "A..BA.6. 5..65.3. 4.6.A.D. C...A... B..CB.7. A..BA.6. 6.4.6.B. B.A.6.4.")),
    Piece("G4", DORIAN, 192, Band(m.VIOLIN, m.TRUMPET, m.STRINGS, m.HORN, m.BASS), GALLOP,
          Strain("11731471", "1.1345 A.5543 2.2g24 5..3.. 1.1345 6.4A.6 7.42.g 1....-"),
          Strain("37413455", "7..5.7 7..4.. 6..4.6 5..1.. 3.57.5 4.6A.6 5.7B.7 5.42.g")),
    Piece("C4", MINOR, 132, Band(m.HORN, m.CHOIR, m.STRINGS, m.TREMOLO, m.TUBA), SKIRMISH,
          Strain("16471651", "5...A..B C...A.6. A..76.4. 7...B... C..BA.5. 6.A.C.F. E..DB.7. A.....--"),
          Strain("41634755", "D.....C. C...A... C...D.C. C...7... A...D.F. G...D... E...D.B. 7...5...")),
    Piece("A4", MINOR, 160, Band(m.STRINGS, m.TRUMPET, m.PIZZICATO, m.BRASS, m.CONTRABASS), CHARGE,
          Strain("17671761", "1235-5A5 7.4.2.4. 6543-361 2...g... 1235-5AC B.7.4.7. A.6.3.2. 1.e.1.--"),
          Strain("34613477", "3..5..7. 6..4..1. 1..3..6. 5.....-- 5..7..5. 6..A..6. 7.4.7.4. 7654321g")),
)
# fmt: on

PLAYLISTS = {"zhuCheng": TOWN, "snow/zhuCheng": WINTER, "maoXian": ROAD, "zhanDou": FIGHT}


def outputs():
    for stem, pieces in PLAYLISTS.items():
        for number, piece in enumerate(pieces, 1):
            voices, beats = arrange(piece)
            yield performance(f"{stem}{number}.mp3", voices, piece.tempo, beats, LEVEL, loops=True)
