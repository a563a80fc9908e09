// The celebrations' colours and banner font.

export const COLORS: readonly string[] = ['#ff4d6d', '#ffb703', '#06d6a0', '#4cc9f0', '#b5179e', '#ffffff', '#A03320', '#D99A3E', '#6E8B5B', '#3B82C4'];

export const FONT = "'Arial Black','Segoe UI Black','Segoe UI',system-ui,sans-serif";

/** The font family of emoji and symbol particles. */
export const SYMBOL_FONT = "'Segoe UI Symbol','Segoe UI Emoji','Noto Sans Symbols 2','DejaVu Sans',sans-serif";
