// Making SVG elements.

export const NS = 'http://www.w3.org/2000/svg';

/** An SVG element of the tag with every attribute of attrs (in their order), appended to parent when given. */
export function el(tag: string, attrs: Record<string, string | number> = {}, parent?: Element | null): SVGElement {
  const node = document.createElementNS(NS, tag) as SVGElement;
  for (const [name, value] of Object.entries(attrs)) node.setAttribute(name, String(value));
  if (parent) parent.appendChild(node);
  return node;
}

/** Sets the element's transform. */
export function tf(node: Element | null | undefined, transform: string): void {
  node?.setAttribute('transform', transform);
}

/** One decimal, as positions are written. */
export function d1(x: number): string {
  return String(Math.round(x * 10) / 10);
}
