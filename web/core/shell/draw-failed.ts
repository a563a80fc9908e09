// What a family reads where a page or a card failed to draw: a plain sentence. The script's own
// message goes to the trouble log only.
export const DRAW_FAILED_TEXT = "Part of this page couldn't be drawn. Your records are safe.";
