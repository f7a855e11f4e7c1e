// The consent dialog's paragraph markup: <b>…</b> and <a href="http(s)://…">…</a>, nothing else.
// The text is read by a small parser of our own and turned into nodes; it never goes through an
// HTML parser, so no other tag, attribute or script can come from it. Anything that is not one of
// the two tags shows as the text it is. A link whose target is not http(s) shows its text only.

export type MarkupNode =
  | { kind: 'text'; text: string }
  | { kind: 'b'; children: MarkupNode[] }
  | { kind: 'a'; href: string | null; children: MarkupNode[] };

const TAG = /<\s*(\/?)\s*(b|a)\b((?:\s+[^<>]*)?)>/gi;
const HREF = /^\s+href\s*=\s*(?:"([^"]*)"|'([^']*)')\s*$/i;
const ENTITIES: Record<string, string> = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: '\u00a0' };

function decodeEntities(text: string): string {
  return text.replace(/&(#x[0-9a-f]+|#[0-9]+|[a-z]+);/gi, (whole, name: string) => {
    if (name[0] === '#') {
      const code = name[1] === 'x' || name[1] === 'X' ? parseInt(name.slice(2), 16) : parseInt(name.slice(1), 10);
      return code > 0 && code <= 0x10ffff ? String.fromCodePoint(code) : whole;
    }
    return ENTITIES[name.toLowerCase()] ?? whole;
  });
}

/** The href when it is an absolute http or https address, else null. */
export function safeHref(raw: string): string | null {
  try {
    const url = new URL(decodeEntities(raw.trim()));
    return url.protocol === 'http:' || url.protocol === 'https:' ? url.href : null;
  } catch {
    return null;
  }
}

export function parseMarkup(source: string): MarkupNode[] {
  const root: MarkupNode[] = [];
  // Open elements, innermost last; each collects its children.
  const stack: { kind: 'b' | 'a'; children: MarkupNode[] }[] = [];
  const out = () => (stack.length ? stack[stack.length - 1].children : root);
  const text = (t: string) => {
    if (!t) return;
    const list = out();
    const last = list[list.length - 1];
    if (last && last.kind === 'text') last.text += t;
    else list.push({ kind: 'text', text: t });
  };
  let at = 0;
  for (const m of source.matchAll(TAG)) {
    const index = m.index ?? 0;
    text(decodeEntities(source.slice(at, index)));
    at = index + m[0].length;
    const closing = m[1] === '/';
    const kind = m[2].toLowerCase() as 'b' | 'a';
    const attrs = m[3] ?? '';
    if (closing) {
      if (attrs.trim() !== '' || !stack.some((s) => s.kind === kind)) {
        text(m[0]);
        continue;
      }
      // Closing an element also closes what was opened inside it.
      while (stack.length && stack[stack.length - 1].kind !== kind) stack.pop();
      stack.pop();
      continue;
    }
    if (kind === 'b') {
      if (attrs.trim() !== '') {
        text(m[0]);
        continue;
      }
      const el: MarkupNode = { kind: 'b', children: [] };
      out().push(el);
      stack.push(el);
      continue;
    }
    const href = HREF.exec(attrs);
    // Links do not nest; an <a> without exactly one href is not markup.
    if (!href || stack.some((s) => s.kind === 'a')) {
      text(m[0]);
      continue;
    }
    const el: MarkupNode = { kind: 'a', href: safeHref(href[1] ?? href[2] ?? ''), children: [] };
    out().push(el);
    stack.push(el);
  }
  text(decodeEntities(source.slice(at)));
  return root;
}

/** Appends the markup to parent as DOM nodes; links open in a new tab. */
export function appendMarkup(parent: Node, source: string): void {
  const build = (into: Node, nodes: MarkupNode[]) => {
    for (const n of nodes) {
      if (n.kind === 'text') {
        into.appendChild(document.createTextNode(n.text));
      } else if (n.kind === 'b') {
        const b = document.createElement('b');
        build(b, n.children);
        into.appendChild(b);
      } else if (n.href) {
        const a = document.createElement('a');
        a.href = n.href;
        a.target = '_blank';
        a.rel = 'noopener noreferrer';
        build(a, n.children);
        into.appendChild(a);
      } else {
        const span = document.createElement('span');
        span.className = 'tv-dead-link';
        build(span, n.children);
        into.appendChild(span);
      }
    }
  };
  build(parent, parseMarkup(source));
}
