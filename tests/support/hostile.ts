// Texts a person, a damaged file or another device might put into any field: every page and
// every file writer must show or write them as plain text, unchanged, without running them.
export const HOSTILE: readonly string[] = [
  '<script>window.__pwned = 1</script>',
  '"><img src=x onerror="window.__pwned = 1">',
  "'><svg onload=alert(1)>",
  '__proto__',
  'constructor',
  '\u202Eevil\u202C text with an RTL override',
  '\u200F\u05E9\u05DC\u05D5\u05DD mixed עברית',
  'x'.repeat(10_000),
  'cut pair \uD83D',
  '\uDE00 lone low half',
  '🐐 goat, "quoted", comma\nnew line',
  '=HYPERLINK("x")',
  '&amp; &lt; already escaped',
];
