// The text a markup shows: tags dropped, entities read back.
const BACK: Record<string, string> = { '&lt;': '<', '&gt;': '>', '&quot;': '"', '&#39;': "'", '&amp;': '&' };

export function textOf(html: string): string {
  return html.replace(/<[^>]*>/g, '').replace(/&(lt|gt|quot|#39|amp);/g, (m) => BACK[m] ?? m);
}

/** The markup of each element with the class, up to its closing tag (no nesting of the same tag). */
export function partsOf(html: string, tag: string, cls: string): string[] {
  const re = new RegExp(`<${tag}[^>]*class="[^"]*\\b${cls}\\b[^"]*"[^>]*>([\\s\\S]*?)</${tag}>`, 'g');
  return [...html.matchAll(re)].map((m) => m[1]!);
}
