// The page header's height as the style variable --head-h: in-page jumps stop below the sticky header.
export function noteHeaderHeight(): void {
  const header = document.querySelector('header.top');
  const height = header ? Math.ceil(header.getBoundingClientRect().height) : 0;
  document.documentElement.style.setProperty('--head-h', `${height}px`);
}
