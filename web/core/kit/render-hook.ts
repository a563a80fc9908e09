let renderPage: () => void = () => {};

/** Registers the page's re-render function (the router's render). */
export function setRender(fn: () => void): void {
  renderPage = fn;
}

/** Draws the current page again. */
export function rerender(): void {
  renderPage();
}
