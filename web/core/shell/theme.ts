// Light and dark theme, the extra edge space and the phone's insets.
import { callPhone } from '../bridge';
import { devicePrefs } from '../store/device-prefs';

export const THEME_COLOR_LIGHT = '#FFFAF2';
export const THEME_COLOR_DARK = '#1C1410';

const DARK_QUERY = '(prefers-color-scheme: dark)';

function systemPrefersDark(): boolean {
  return typeof matchMedia === 'function' && matchMedia(DARK_QUERY).matches;
}

/** The dark theme is in force: chosen, or "auto" while the system prefers dark. */
export function isDarkTheme(): boolean {
  const theme = devicePrefs().theme;
  return theme === 'dark' || (theme === 'auto' && systemPrefersDark());
}

function px(value: unknown): string {
  const n = Number(value);
  return `${Number.isFinite(n) ? n : 0}px`;
}

export function applyTheme(): void {
  const dark = isDarkTheme();
  const prefs = devicePrefs();
  const root = document.documentElement;
  root.dataset.theme = dark ? 'dark' : 'light';
  root.style.setProperty('--extra-top', px(prefs.edgeTop));
  root.style.setProperty('--extra-bot', px(prefs.edgeBot));
  document.querySelector('meta[name="theme-color"]')?.setAttribute('content', dark ? THEME_COLOR_DARK : THEME_COLOR_LIGHT);
  callPhone('lightBars', !dark);
}

/** Re-applies the theme when the system's colour scheme changes while the theme is "auto". */
export function installColourSchemeListener(): void {
  if (typeof matchMedia !== 'function') return;
  matchMedia(DARK_QUERY).addEventListener('change', () => {
    if (devicePrefs().theme === 'auto') applyTheme();
  });
}

/** The phone's insets ("top,bottom" in px) become --safe-top and --safe-bot when either is above 0. */
export function applySafeArea(): void {
  const answer = callPhone('insets');
  if (!answer.ok || typeof answer.value !== 'string') return;
  const [top, bot] = answer.value.split(',').map((part) => Number(part.trim()));
  if (top === undefined || bot === undefined || !Number.isFinite(top) || !Number.isFinite(bot)) return;
  if (top <= 0 && bot <= 0) return;
  const root = document.documentElement;
  root.style.setProperty('--safe-top', `${top}px`);
  root.style.setProperty('--safe-bot', `${bot}px`);
}
